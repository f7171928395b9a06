#pragma once

#include <QIcon>
#include <QString>

// The program's window icon, from the icon files installed beside the
// install folder (<prefix>/share/icons/hicolor), named file by file: a theme
// lookup walks every folder of the icon themes, a tenth of the start-up.
namespace WindowIcon {

QIcon fromInstallFolder(const QString &installFolder);

}
