/*
 * Builds and reads the files the table tests work with: the installed demo season, fixtures under
 * a folder fixed at build time, CSV text put together from field maps, and runs of the tool as a
 * child process. csv writes a header and then CRLF-ended records, pasting each field in exactly as
 * the map holds it, so a caller who wants quotes puts them in the value. widened reads a partial
 * fixture with readCsv and feeds it back through csv. ScratchSeason::makeScratch has to run before
 * path(), since path reads the temporary directory it creates. A failed read, write, copy or run
 * ends the test process through qFatal.
 */
#include "SeasonFiles.h"

#include "schema/TableSchema.h"
#include "platform/db/FolderLock.h"
#include "platform/db/TableConnection.h"
#include "tools/tables/CsvReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace SeasonFiles {

QString installFolder() { return qEnvironmentVariable("QUILLOMET_TEST_SHARE"); }
QString demoBaseball() { return installFolder() + "/Baseball"; }
QString fixturePath(const QString &name) { return QStringLiteral(TABLES_FIXTURE_DIR "/") + name; }
QByteArray fixture(const QString &name) { return read(fixturePath(name)); }

QByteArray csv(const QString &table, const QList<Record> &records, const QStringList &header)
{
    // With no header given, the names come from the schema in its field order; TableSchema::find
    // is dereferenced unchecked, so the table has to be one the schema knows.
    QStringList names = header;
    if (names.isEmpty())
        for (const FieldDefinition &field : TableSchema::find(table)->fields)
            names << field.name;
    QByteArray text = names.join(',').toUtf8() + "\r\n";
    for (const Record &record : records) {
        QByteArrayList fields;
        // A name the record lacks gives an empty QByteArray, so that field is left empty. Keys not
        // in the header are dropped. For example, header LST_NM_97,AGE with the record {AGE: 30}
        // gives the line ",30".
        for (const QString &name : names)
            fields << record.value(name);
        text += fields.join(',') + "\r\n";
    }
    return text;
}

Record hitter(const Record &changes)
{
    Record record = {{"LST_NM_97", "Smith"}, {"FRST_NM_97", "Ozzie"}, {"POS_97", "SS"},
                     {"TEAM_98", "Cubs"},    {"AGE", "30"},           {"BATAVG_97", "0.287"}};
    // A key in changes overwrites the default of the same name, and a new key is added, so callers
    // can set any field of the table.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

QList<QList<CsvField>> readCsv(const QByteArray &text)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer);
    QList<QList<CsvField>> records;
    // Reading ends at the first result other than Record, so text the reader refuses yields only
    // the records before the refusal.
    while (reader.next() == CsvReader::Result::Record) {
        QList<CsvField> fields;
        for (int i = 0; i < reader.fieldCount(); ++i)
            fields.append({reader.field(i).toByteArray(), reader.quoted(i)});
        records << fields;
    }
    return records;
}

QByteArray widened(const QString &table, const QByteArray &partialCsv)
{
    // Read with the tool's own reader: the fixture's fields are copied as written.
    QList<QList<CsvField>> rows = readCsv(partialCsv);
    QStringList header;
    // The first record is the header; each later field is keyed by the header name at the same
    // position.
    for (const CsvField &name : rows.takeFirst())
        header << QString::fromUtf8(name.bytes);
    QList<Record> records;
    for (const QList<CsvField> &row : std::as_const(rows)) {
        Record record;
        for (int i = 0; i < row.size(); ++i) {
            const QByteArray &value = row[i].bytes;
            // A field the reader found quoted gets its quotes back, with inner quotes doubled
            // again, because csv pastes values unquoted. For example, the bytes a "b" become "a
            // ""b""".
            record.insert(header[i], row[i].quoted ? '"' + QByteArray(value).replace("\"", "\"\"") + '"' : value);
        }
        records << record;
    }
    // With no header given, csv names every field of the table, so the fields the fixture left out
    // are written empty.
    return csv(table, records);
}

QVariant firstValue(const QString &path, const QString &sql)
{
    TableConnection connection(path, TableConnection::Mode::ReadOnly);
    QSqlQuery query = connection.prepare(sql);
    connection.exec(query);
    // finish releases the query's results while the connection is still open; with no row the
    // result is an invalid QVariant.
    const QVariant value = query.next() ? query.value(0) : QVariant();
    query.finish();
    return value;
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure, just like a file that cannot be opened.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

QMap<QString, QByteArray> contents(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Folders are listed too, so a folder standing where a table file belongs shows up as
    // "(folder)" and is compared like any file.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
    // The folder's lock file stays once a program has taken the lock.
    names.removeAll(FolderLock::fileName);
    for (const QString &name : std::as_const(names))
        files.insert(name, QFileInfo(QDir(folder).filePath(name)).isDir() ? QByteArray("(folder)")
                                                                          : read(QDir(folder).filePath(name)));
    return files;
}

void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    // Only files are copied, not subfolders. QFile::copy does not overwrite, so the target is
    // expected to hold none of these names yet.
    for (const QString &name : QDir(from).entryList(QDir::Files))
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)))
            qFatal("cannot copy %s", qPrintable(name));
}

QProcessEnvironment toolEnvironment(const QString &dataHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", dataHome);
    return environment;
}

QString toolProgram() { return QStringLiteral(TABLES_TOOL); }

ToolRun runTool(const QStringList &arguments, const QString &dataHome)
{
    return runTool(arguments, toolEnvironment(dataHome));
}

ToolRun runTool(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(toolProgram(), arguments);
    // 120000 ms is two minutes; a run that hangs or crashes ends the test process instead of
    // returning a status.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        qFatal("quillomet-tables did not finish: %s", qPrintable(arguments.join(' ')));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void ScratchSeason::makeScratch()
{
    // Each call makes a new temporary directory, and assigning it destroys the previous one, which
    // removes its files. work is created by copyFolder's mkpath; dataHome is only a path here.
    scratch = std::make_unique<QTemporaryDir>();
    dataHome = path("home");
    work = path("work");
    copyFolder(demoBaseball(), work);
}

}
