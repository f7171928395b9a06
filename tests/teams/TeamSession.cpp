/*
 * Describes the team table the tests write and how a session is started. columns and record must
 * stay in step, value for value, so a record fills exactly the declared columns. nameFields lists
 * the player name columns a writer overwrites. writeLog adds a log table with triggers that count
 * inserts and updates. begin sets up fonts, install folder and database alias before creating and
 * showing the screens.
 */
#include "TeamSession.h"

#include "shell/InstallFolder.h"
#include "platform/db/Database.h"
#include "platform/db/UserTables.h"
#include "platform/forms/Application.h"
#include "platform/forms/Look.h"
#include "screens/menu/TMMenu.h"
#include "screens/teams/TForm2.h"
#include "screens/teams/TTeammenu.h"

namespace {

const QStringList slotFields = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
const QStringList positions = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
const QStringList starterCodes = {"R", "L", "R", "L", "R"};

} // namespace

// 4 fixed columns, 9 slots, 9 positions, 5 starters, 5 starter codes and 3 closing columns: 35 in
// all.
QStringList TeamSession::columns()
{
    QStringList columns{"\"Team\" VARCHAR(15) UNIQUE", "\"Hitting\" TEXT", "\"Pitching\" TEXT",
                        "\"Division Rank\" INTEGER"};
    for (const QString &field : slotFields)
        columns << QString("\"%1\" VARCHAR(16)").arg(field);
    for (int i = 1; i <= 9; ++i)
        columns << QString("\"POS%1\" VARCHAR(2)").arg(i);
    for (int i = 1; i <= 5; ++i)
        columns << QString("\"SP%1\" VARCHAR(16)").arg(i);
    for (int i = 1; i <= 5; ++i)
        columns << QString("\"Starter%1\" VARCHAR(3)").arg(i);
    columns << "\"Closer\" VARCHAR(16)" << "\"Closer1\" VARCHAR(2)" << "\"Remarks\" TEXT";
    return columns;
}

// For a tag K the values run "Offense of K", "Pitching of K", the rank, "K 1" to "K 9", the nine
// positions, "K S1" to "K S5", the five codes, then "K CL", "R" and a remark, matching columns()
// one for one.
QVariantList TeamSession::record(const QVariant &team, const QString &tag, int divisionRank)
{
    QVariantList values{team, "Offense of " + tag, "Pitching of " + tag, divisionRank};
    for (int i = 1; i <= 9; ++i)
        values << QString("%1 %2").arg(tag).arg(i);
    for (const QString &position : positions)
        values << position;
    for (int i = 1; i <= 5; ++i)
        values << QString("%1 S%2").arg(tag).arg(i);
    for (const QString &code : starterCodes)
        values << code;
    values << tag + " CL" << "R" << "not shown";
    return values;
}

QStringList TeamSession::nameFields()
{
    // The nine slot fields plus the five starters and the closer: 15 name fields.
    return slotFields + QStringList{"SP1", "SP2", "SP3", "SP4", "SP5", "Closer"};
}

QStringList TeamSession::writeLog()
{
    // Each insert or update on TEAMPLAT adds one row to writes, so a test counts writes by
    // counting rows.
    return {"CREATE TABLE writes (what TEXT)",
            "CREATE TRIGGER logUpdate AFTER UPDATE ON TEAMPLAT BEGIN INSERT INTO writes VALUES ('update'); END",
            "CREATE TRIGGER logInsert AFTER INSERT ON TEAMPLAT BEGIN INSERT INTO writes VALUES ('insert'); END"};
}

void TeamSession::createScreens()
{
    Application &application = Application::instance();
    application.addForm(std::make_unique<TMMenu>());
    application.addForm(std::make_unique<TForm2>());
    application.addForm(std::make_unique<TTeammenu>());
}

void TeamSession::begin(const QString &installFolder)
{
    Look::installFonts();
    // The alias is built from the path just set, so the path must be set first.
    InstallFolder::setPath(installFolder);
    Database::setAliasPath(UserTables::alias, InstallFolder::path() + "Baseball");
    createScreens();
    Application::instance().show(Application::instance().mainForm());
}
