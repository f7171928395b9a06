/*
 * Builds and opens the HITTERS.DB fixture. create writes the column definitions and rows through
 * TestInstall and adds an index on last then first name. open returns a TTable read in that index
 * order, with a record filter accepting only rows whose POS_97 text equals the caller's code
 * exactly. lastName and fullName read the current record and give an empty string on an empty
 * view.
 */
#include "HitterTable.h"

#include "TestSupport.h"

#include "platform/db/TTable.h"

// Names are quoted because one column name contains a space.
const QStringList HitterTable::columns = {
    "\"LST_NM_97\" VARCHAR(8)", "\"FRST_NM_97\" VARCHAR(10)", "\"POS_97\" VARCHAR(2)",
    "\"NEWAVG 96\" REAL", "\"AB_96\" INTEGER", "\"TEAM_98\" VARCHAR(20)"};

// Against code "SS", only MOORE, ADAMS, CLARK AMOS, PETERSON and YOUNG pass; "ss", "SS ", null and
// empty positions are all rejected.
const QList<QVariantList> HitterTable::rows = {
    {"MOORE", "TED", "SS", 0.287, 512, "Cubs"},
    {"ADAMS", "BOB", "SS", 4.5, 300, "Reds"},
    {"BAKER", "AL", "1B", QVariant(), QVariant(), "Mets"},
    {"CLARK", "DAN", "ss", 0.25, 100, "Cubs"},
    {"CLARK", "AMOS", "SS", 0.3, 200, "Cubs"},
    {"DAVIS", "ED", "SS ", 0.1, 10, "Cubs"},
    {"EVANS", "FRED", QVariant(), 0.2, 20, "Cubs"},
    {"GREEN", "GUS", "C", 0.2, 20, "Cubs"},
    {"ZANE", "HAL", "1B", 0.2, 20, "Cubs"},
    {"ABBOTT", "IKE", "", 0.2, 20, "Cubs"},
    {"PETERSON", "JOE", "SS", 0.2, 20, "Cubs"},
    {"YOUNG", "ROY", "SS", 0.2, 20, "Cubs"},
};

void HitterTable::create(const TestInstall &install, const QList<QVariantList> &records)
{
    install.createTable("HITTERS.DB", columns, records,
                        {"CREATE INDEX names ON HITTERS (\"LST_NM_97\", \"FRST_NM_97\")"});
}

std::unique_ptr<TTable> HitterTable::open(const QString &code, bool declareMatch)
{
    auto table = std::make_unique<TTable>();
    TableDeclaration declaration{.databaseName = "Baseball",
                                 .tableName = "HITTERS.DB",
                                 .indexFieldNames = "LST_NM_97;FRST_NM_97"};
    if (declareMatch)
        declaration.filterMatch = {"POS_97", [&code] { return code; }};
    table->Open(declaration);
    // The filter reads code through a reference at each test, so the caller's string must outlive
    // the table, and later edits to it change what passes.
    table->OnFilterRecord = [&code](TTable &t, bool &accept) {
        const TField pos = t.FieldByName("POS_97");
        // Null position or empty code rejects; the comparison is case- and space-sensitive.
        accept = !pos.isNull() && !code.isEmpty() && pos.asText() == code;
    };
    return table;
}

QString HitterTable::lastName(const TTable &table)
{
    return table.IsEmpty() ? QString() : table.FieldByName("LST_NM_97").asText();
}

QString HitterTable::fullName(const TTable &table)
{
    return table.IsEmpty() ? QString() : table.FieldByName("FRST_NM_97").asText() + ' ' + lastName(table);
}
