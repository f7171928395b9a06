#include "shell/DataFolders.h"

#include "platform/Failure.h"
#include "schema/Baseball.h"
#include "platform/db/Database.h"
#include "platform/db/UserTables.h"

#include <QFileInfo>

namespace {

const QString alias = Baseball::alias;

// Gets the folder that is written ready; a failure when it cannot be written.
void prepareWriting(const QString &installFolder, const QString &dataFolder)
{
    if (dataFolder.isEmpty()) {
        UserTables::makeUserBaseballFolder();
        UserTables::copyShippedTable(installFolder, DataFolders::writtenTable);
    } else if (QFileInfo(dataFolder).isDir()) {
        // A folder that is not there is not created: its missing tables are
        // reported as the screens open them.
        UserTables::requireWritable(dataFolder);
    }
}

}

QString DataFolders::openDatabase(const QString &installFolder, const QString &dataFolder)
{
    Database::setAliasFolders(alias, UserTables::baseballFolders(installFolder, dataFolder));
    try {
        prepareWriting(installFolder, dataFolder);
    } catch (const Failure &failure) {
        Database::setAliasReadOnly(alias, QStringLiteral("Changes cannot be saved. ") + failure.text());
        return failure.text() + QStringLiteral("\n\nQuillomet runs read-only: changes to the team breakdowns are "
                                               "not saved.");
    }
    return {};
}
