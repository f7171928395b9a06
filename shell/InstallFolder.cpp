/*
 * Keeps the install folder as an absolute path that ends with '/'.
 */
#include "shell/InstallFolder.h"

#include <QDir>

namespace {
QString folder;
}

QString InstallFolder::path() { return folder; }

void InstallFolder::setPath(const QString &path)
{
    folder = QDir(path).absolutePath();
    if (!folder.endsWith('/'))
        folder += '/';
}

QString InstallFolder::fromExecutable(const QString &applicationDirPath)
{
    // Returns the path without setting it or adding the trailing slash.
    return QDir(applicationDirPath).absoluteFilePath("../share/quillomet");
}
