/*
 * Builds the tables that the list-report tests read and lets a test recompute any value in them
 * from a row number. It holds a fixed list of five reports, each with its table file, write-up
 * field and grid fields. typeOf gives each field's SQL type and, for text, its width. valueOf
 * derives a row's value from that type, and writeUpOf does the same for the long write-up.
 * createReportTable joins these into one table, and for the report keyed on Rank it stores the
 * rows in reverse, so the key and not the order of insertion decides the order.
 */
#include "ListReportFixture.h"

#include "TestSupport.h"

#include <QTest>

namespace {

// declaration is the SQL type text appended after the quoted column name.
struct FieldType {
    const char *declaration;
    int width;   // characters of a text field; 0 for numbers
};

FieldType typeOf(const QString &field)
{
    // Fields in neither list fall through to INTEGER, for example "Age", "HR" and "Rank".
    static const QHash<QString, FieldType> texts = {
        {"First Name", {"VARCHAR(12)", 12}}, {"Last Name", {"VARCHAR(15)", 15}}, {"Team", {"VARCHAR(12)", 12}},
        {"Level", {"VARCHAR(3)", 3}}, {"Throws", {"VARCHAR(1)", 1}}, {"Position", {"VARCHAR(2)", 2}},
    };
    static const QStringList ratios = {"Avg", "ERA", "IP", "WHIP"};
    if (texts.contains(field))
        return texts.value(field);
    return {ratios.contains(field) ? "REAL" : "INTEGER", 0};
}

QVariant valueOf(const QString &field, int row)
{
    const FieldType type = typeOf(field);
    // For text, the value is the field's first letter plus the 1-based row, cut to the width: row
    // 9 gives "L10" for "Last Name" but "T10" cut to "T" for "Throws".
    if (type.width > 0)
        return QString("%1%2").arg(field.at(0)).arg(row + 1).left(type.width);
    // REAL values rise by eighths: row 3 gives 4 / 8.0 = 0.5.
    if (QString(type.declaration) == "REAL")
        return (row + 1) / 8.0;
    return row + 1;
}

} // namespace

const QList<ReportUnderTest> &reportsUnderTest()
{
    // A function-local static is built once, on the first call, so the references that
    // reportUnderTest returns stay valid.
    static const QList<ReportUnderTest> reports = {
        {"tp98", "TOP98.DB", "Comment", {"Rank", "First Name", "Last Name", "Position"}},
        {"Prospec", "PROSPECT.DB", "Projection",
         {"First Name", "Last Name", "Team", "Age", "Level", "Avg", "AB", "R", "HR", "RBI", "SB"}},
        {"pitpros", "PITPROS.DB", "Projection",
         {"First Name", "Last Name", "Team", "Age", "Level", "Throws", "W", "L", "IP", "ERA", "SV", "BB", "SO"}},
        {"Breakbat", "BREAKOUT.DB", "Projection",
         {"First Name", "Last Name", "Team", "Age", "Avg", "AB", "R", "HR", "RBI", "SB"}},
        {"Breakpit", "BREAKPIT.DB", "Projection",
         {"First Name", "Last Name", "Team", "Age", "ERA", "IP", "SO", "W", "L", "WHIP"}},
    };
    return reports;
}

const ReportUnderTest &reportUnderTest(const QString &instance)
{
    for (const ReportUnderTest &report : reportsUnderTest())
        if (report.instance == instance)
            return report;
    // qFatal ends the run, so an unknown instance never reaches the caller as a reference.
    qFatal("no list report %s", qPrintable(instance));
}

QString writeUpOf(const QString &instance, int row)
{
    // The head names both the row and the report, which keeps each write-up unique, and the
    // sentence repeated 12 times makes the text run to several hundred characters.
    return QString("Write-up %1 of %2.").arg(row + 1).arg(instance)
           + QString(" He should see plenty of playing time this year.").repeated(12);
}

void createReportTable(const TestInstall &install, const ReportUnderTest &report, int rows,
                       const QString &leaveOut)
{
    // Only a report with a "Rank" grid field, tp98 here, gets a primary key.
    const bool keyed = report.gridFields.contains("Rank");
    QStringList fields = report.gridFields;
    fields << report.writeUpField;
    // leaveOut drops the field from both the columns and the values. The empty default matches
    // none of the field names, so nothing is removed.
    fields.removeAll(leaveOut);

    QStringList columns;
    for (const QString &field : fields) {
        QString declaration = '"' + field + "\" ";
        if (field == report.writeUpField)
            declaration += "TEXT";
        else
            declaration += typeOf(field).declaration;
        if (keyed && field == "Rank")
            declaration += " PRIMARY KEY";
        columns << declaration;
    }
    QList<QVariantList> records;
    for (int row = 0; row < rows; ++row) {
        QVariantList record;
        for (const QString &field : fields)
            record << (field == report.writeUpField ? QVariant(writeUpOf(report.instance, row)) : valueOf(field, row));
        // The keyed table is stored in reverse, rank 40 first, so a reader that still shows rank 1
        // first is following the key.
        if (keyed)
            records.prepend(record);
        else
            records.append(record);
    }
    install.createTable(report.tableFile, columns, records);
}
