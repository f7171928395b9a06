#include "tools/tables/UserFolder.h"

#include <QDir>
#include <QStandardPaths>

QString userBaseballFolder()
{
    // GenericDataLocation is $XDG_DATA_HOME, or ~/.local/share when it is unset.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("quillomet/Baseball");
}
