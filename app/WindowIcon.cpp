#include "app/WindowIcon.h"

#include <QDir>
#include <QFileInfo>

QIcon WindowIcon::fromInstallFolder(const QString &installFolder)
{
    const QDir hicolor(QDir(installFolder).filePath("../icons/hicolor"));
    QIcon icon;
    for (const int size : {QUILLOMET_ICON_SIZES}) {
        // A window manager draws the icon small (title bar, window list);
        // the launcher takes the large ones from the theme itself.
        if (size > 64)
            continue;
        const QString file = hicolor.filePath(QStringLiteral("%1x%1/apps/quillomet.png").arg(size));
        // A missing file would still make the icon non-null, in place of
        // the window manager's own.
        if (QFileInfo::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}
