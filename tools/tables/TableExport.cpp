/*
 * Streams a table, opened read-only, into a CSV file through a QSaveFile. It writes the header row
 * of column names, then each row's values, into a byte buffer that goes to the file whenever it
 * reaches a megabyte and once more at the end. The target is replaced only on commit, so a Failure
 * thrown on the way leaves no partial CSV behind.
 */
#include "tools/tables/TableExport.h"

#include "platform/Failure.h"
#include "platform/db/TableConnection.h"
#include "tools/tables/CsvValues.h"

#include <QDir>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// 1 << 20 is 1,048,576 bytes, so the buffer holds about one megabyte plus the row that crossed the
// mark.
constexpr qsizetype FlushBytes = 1 << 20;

void write(QSaveFile &file, QByteArray &buffer)
{
    // A write that falls short counts as a failure. The buffer is cleared only after a full write.
    if (file.write(buffer) != buffer.size())
        throw Failure(QStringLiteral("Cannot write %1: %2")
                          .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    buffer.clear();
}

}

void exportTable(const QString &tablePath, const QString &csvPath)
{
    const TableConnection table(tablePath, TableConnection::Mode::ReadOnly);
    QSaveFile file(csvPath);
    if (!file.open(QIODevice::WriteOnly))
        throw Failure(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(csvPath), file.errorString()));

    QByteArray buffer;
    // A quarter more than the flush size is reserved, so the row that crosses the mark rarely
    // forces a reallocation.
    buffer.reserve(FlushBytes + (FlushBytes >> 2));
    const QStringList names = table.columnNames();
    for (int column = 0; column < names.size(); ++column) {
        if (column > 0)
            buffer.append(',');
        CsvValues::appendText(buffer, names[column].toUtf8());
    }
    buffer.append("\r\n");

    QSqlQuery query = table.prepare("SELECT * FROM " + table.table());
    table.exec(query);
    qint64 row = 0;
    while (query.next()) {
        ++row;
        for (int column = 0; column < names.size(); ++column) {
            if (column > 0)
                buffer.append(',');
            // A value that append cannot write as text is reported through the table, naming its
            // row (counted from 1) and field.
            if (!CsvValues::append(buffer, query.value(column)))
                table.fail(QStringLiteral("row %1, field %2 holds binary data, which a CSV file cannot hold")
                               .arg(row)
                               .arg(names[column]));
        }
        buffer.append("\r\n");
        if (buffer.size() >= FlushBytes)
            write(file, buffer);
    }
    // An error that ends the query early is reported, not taken as the end of the rows.
    if (query.lastError().isValid())
        table.fail(query.lastError().text());
    query.finish();
    // This writes the remainder under a megabyte before the commit.
    write(file, buffer);
    if (!file.commit())
        throw Failure(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(csvPath), file.errorString()));
}
