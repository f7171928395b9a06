/*
 * Imports CSV files into new table files under the folder's writer lock, using one TableSwap for
 * the whole run. run() maps each file to its table by base name and calls stage(). stage() opens
 * the file only if it is a regular file, checks its first bytes and reads the header into a
 * column-to-field map. writeTable() then copies and checks every record into a staged file.
 * Problems collect in m_problems, and m_fileProblems stops a file after MaxProblemsPerFile. The
 * swap is committed only when m_problems stays empty.
 */
#include "tools/tables/TableImport.h"

#include "schema/TableFile.h"
#include "schema/TableSchema.h"
#include "platform/Failure.h"
#include "platform/db/TableSwap.h"
#include "tools/tables/CsvReader.h"
#include "tools/tables/CsvValues.h"
#include "tools/tables/ValueRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// These bytes are peeked at the start to spot an empty, UTF-16 or binary file before any parsing.
constexpr qint64 SniffBytes = 4096;
// Progress is reported after every 4096 records that pass the field count check.
constexpr int ProgressEvery = 4096;   // records

// errno has to be read right after the failing call for the text to match it.
QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

// What a path is when it is not a regular file.
QString kindOf(mode_t mode)
{
    // This is reached only for a path that is not a regular file, so anything that is not a FIFO,
    // folder or socket is called a device.
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a device");
}

// Opens a CSV file, a regular file only: reading a FIFO or a device could
// wait forever or never end. Opened without waiting and checked on the open
// file itself, so nothing can be put in its place in between. The reason
// when it cannot be read.
QString openRegularFile(const QString &path, QFile &file)
{
    // O_NONBLOCK keeps open() from waiting for a writer on a FIFO. O_NOCTTY keeps a terminal from
    // becoming the controlling terminal. O_CLOEXEC keeps the descriptor out of child processes.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return "cannot be read: " + systemError();
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        const QString kind = kindOf(status.st_mode);
        ::close(descriptor);
        return QStringLiteral("%1, not a file: give the CSV file itself").arg(kind);
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // Once the path is known to be a regular file, blocking reads are restored and QFile takes the
    // descriptor. AutoCloseHandle makes QFile close it, so it is closed by hand only when QFile
    // cannot open it.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return "cannot be read: " + file.errorString();
    }
    // An empty reason tells the caller that the file is open.
    return {};
}

// Written to the disk before it is put in place, so that a crash after the
// swap never leaves a table half there. False with errno set otherwise.
bool syncFile(const QString &path)
{
    QFile file(path);
    // The file is reopened read-only only to get a descriptor for fsync. When that open fails,
    // errno comes from it.
    return file.open(QIODevice::ReadOnly) && ::fsync(file.handle()) == 0;
}

QString fieldList(const TableDefinition &table, int count)
{
    QStringList names;
    // The names are capped at count; a table with fewer fields gives all of them.
    for (int index = 0; index < count && index < table.fields.size(); ++index)
        names << table.fields[index].name;
    return names.join(QStringLiteral(", "));
}

}

TableImport::TableImport(ImportSettings settings) : m_settings(std::move(settings)) {}

TableImport::~TableImport() = default;

const TableDefinition *TableImport::tableOf(const QString &csvFile)
{
    const QFileInfo info(csvFile);
    // Only a .csv suffix, in any case, names a table. completeBaseName keeps every dot but the
    // last, so "a.b.csv" looks up "a.b".
    if (info.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) != 0)
        return nullptr;
    return TableSchema::find(info.completeBaseName());
}

bool TableImport::fail(int line, const QString &field, const QString &reason)
{
    problem(line, field, reason);
    return false;
}

void TableImport::problem(int line, const QString &field, const QString &reason)
{
    // The line is left out when it is 0 and the field when it is empty. The count feeds
    // tooManyProblems() for this file only.
    QString text = m_csvFile;
    if (line > 0)
        text += ':' + QString::number(line);
    if (!field.isEmpty())
        text += ": " + field;
    m_problems << CsvValues::visible(text + ": " + reason);
    ++m_fileProblems;
}

QStringList TableImport::run(const QStringList &csvFiles)
{
    try {
        // mkpath also succeeds when the folder already exists. The lock and the swap are held
        // until run returns.
        if (!QDir().mkpath(m_settings.folder))
            throw Failure(QStringLiteral("Cannot create the folder %1").arg(native(m_settings.folder)));
        const FolderLock lock = FolderLock::write(m_settings.folder, m_settings.wait);
        TableSwap swap(m_settings.folder);
        // Every file is read even after an earlier one failed, so one run reports the problems of
        // all of them.
        for (const QString &csvFile : csvFiles) {
            m_csvFile = csvFile;
            if (const TableDefinition *table = tableOf(csvFile))
                stage(*table, swap);
            else
                problem(0, {}, "names no table: call the file after its table, as BTRMAST.csv");
        }
        // A single problem in any file keeps commit from ever being called.
        if (m_problems.isEmpty())
            swap.commit();
    } catch (const FolderInUse &) {
        // FolderInUse goes to the caller as it is, so the caller can tell a held folder from a bad
        // file.
        throw;
    } catch (const Failure &failure) {
        // Any other Failure becomes one more problem line. The throw has already skipped commit.
        m_problems << CsvValues::visible(failure.text());
    }
    return m_problems;
}

void TableImport::stage(const TableDefinition &table, TableSwap &swap)
{
    // The problem count and the progress flag belong to one file, so they are reset before each
    // file.
    m_fileProblems = 0;
    m_progressShown = false;
    QFile file;
    if (!openText(file, table))
        return;
    TextDecoder decoder(m_settings.encoding);
    CsvReader reader(file);
    Header header;
    if (!readHeader(reader, decoder, table, header))
        return;
    // swap.stage gives the staging path for the table's file name. The size is that of the CSV
    // file, used for progress.
    writeTable(table, swap.stage(table.fileName()), reader, decoder, header, file.size());
    // A file read in one go shows no progress; a long one ends at 100%.
    if (m_settings.progress && m_progressShown)
        m_settings.progress(m_csvFile, file.size(), file.size());
}

void TableImport::writeTable(const TableDefinition &table, const QString &path, CsvReader &reader,
                             TextDecoder &decoder, const Header &header, qint64 size)
{
    // The new file has a staging name of no use to the user: a failure to
    // write it (a full disk) names the folder.
    const auto cannotWrite = [&](const QString &reason) {
        return Failure(QStringLiteral("Cannot write the new %1 table in the folder %2: %3")
                           .arg(table.name, native(m_settings.folder), reason));
    };
    try {
        // finish is reached only when the file had no problem. A file with problems is left
        // unfinished, and since m_problems is then non-empty, the swap is never committed.
        TableFile newTable(path, table);
        copyRecords(reader, decoder, table, header, newTable, size);
        if (m_fileProblems > 0)
            return;
        newTable.finish();
    } catch (const EngineFailure &failure) {
        throw cannotWrite(failure.reason());
    }
    // The sync comes after finish, so the finished data are on disk before the swap can commit.
    if (!syncFile(path))
        throw cannotWrite(systemError());
}

bool TableImport::openText(QFile &file, const TableDefinition &table)
{
    if (const QString reason = openRegularFile(m_csvFile, file); !reason.isEmpty())
        return fail(0, {}, reason);
    // peek leaves the bytes in place for the CSV reader.
    const QByteArray start = file.peek(SniffBytes);
    QString wrong;
    if (start.isEmpty())
        wrong = "the file is empty; expected a header row naming the fields of " + table.name;
    else if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF"))
        wrong = QStringLiteral("UTF-16 text: save the file as CSV in UTF-8");
    else if (start.contains('\0'))
        wrong = QStringLiteral("a binary file, not CSV text");
    else if (start.startsWith("\xEF\xBB\xBF") && m_settings.encoding != Encoding::Utf8)
        wrong = QStringLiteral("begins with a UTF-8 byte-order mark: it is UTF-8 text; leave out --encoding");
    // Only the first wrong sign found is reported, and only once per file.
    if (!wrong.isEmpty())
        return fail(0, {}, wrong);
    // A UTF-8 byte-order mark is skipped so that it does not become part of the first header name.
    // With another encoding it was refused above.
    if (start.startsWith("\xEF\xBB\xBF"))
        file.read(3);
    return true;
}

bool TableImport::readHeader(CsvReader &reader, TextDecoder &decoder, const TableDefinition &table, Header &header)
{
    // The first record is the header. An empty file and a malformed first record end the file
    // here.
    switch (reader.next()) {
    case CsvReader::Result::End:
        return fail(0, {}, "the file is empty; expected a header row naming the fields of " + table.name);
    case CsvReader::Result::Error:
        return fail(reader.line(), {}, reader.error());
    case CsvReader::Result::Record:
        break;
    }

    // The header names the fields, in any order, each once.
    QVector<int> columnOf(table.fields.size(), -1);   // per field of the table
    // columnOf[field] holds the first column that names a field; a later column with the same name
    // gets -1 in fieldOf. Example: the header "A,B,A" for fields A and B gives fieldOf {0,1,-1}
    // and columnOf {0,1}.
    for (int column = 0; column < reader.fieldCount(); ++column) {
        QString name;
        if (!decoder.decode(reader.field(column), name))
            return fail(1, {}, QStringLiteral("the header row is not text in the file's encoding"));
        header.names << name;
        const int field = table.fieldIndex(name);
        header.fieldOf << (field >= 0 && columnOf[field] < 0 ? field : -1);
        if (header.fieldOf.last() >= 0)
            columnOf[field] = column;
    }
    // When no name is known, the file or its separator is wrong, not just a few columns. A single
    // column that holds a semicolon or tab points to the separator used.
    if (std::all_of(header.fieldOf.begin(), header.fieldOf.end(), [](int field) { return field < 0; })) {
        QString reason = QStringLiteral("not a CSV file of %1: the first line names none of its fields (%2, ...)")
                             .arg(table.name, fieldList(table, 3));
        const QString line = header.names.size() == 1 ? header.names.first() : QString();
        if (line.contains(';'))
            reason += QStringLiteral("; fields are separated by commas, not semicolons");
        else if (line.contains('\t'))
            reason += QStringLiteral("; fields are separated by commas, not tabs");
        return fail(1, {}, reason);
    }
    // As for the records, a header of many wrong names is cut short.
    for (int column = 0; column < header.names.size() && !tooManyProblems(); ++column)
        if (header.fieldOf[column] < 0) {
            // A name the table knows that is still marked -1 must be a repeat. columnOf gives its
            // first column, counted from 1 for the user.
            const int field = table.fieldIndex(header.names[column]);
            problem(1, header.names[column],
                    field < 0 ? "not a field of " + table.name
                              : QStringLiteral("repeated: column %1 already holds it").arg(columnOf[field] + 1));
        }
    for (int field = 0; field < table.fields.size() && !tooManyProblems(); ++field)
        if (columnOf[field] < 0)
            problem(1, table.fields[field].name, "missing: every field of " + table.name + " needs a column");
    // Both loops stop at the limit. The note that checking stopped is one problem beyond it.
    if (tooManyProblems())
        problem(1, {}, QStringLiteral("stopped after %1 problems; the rest was not checked").arg(m_fileProblems));
    return m_fileProblems == 0;
}

void TableImport::copyRecords(CsvReader &reader, TextDecoder &decoder, const TableDefinition &table,
                              const Header &header, TableFile &newTable, qint64 size)
{
    // ValueRules keeps the keys seen across records, so one instance serves the whole file.
    ValueRules rules(table, m_settings.banners);
    // values is indexed by field, not by column. Once the header has passed, every field has
    // exactly one column, so each record overwrites all of it.
    QVector<QVariant> values(table.fields.size());
    const int columns = int(header.names.size());
    qint64 records = 0;
    while (!tooManyProblems()) {
        const CsvReader::Result result = reader.next();
        if (result == CsvReader::Result::End) {
            // At the end of the file, the table as a whole is checked too, such as whether it
            // holds any record.
            if (const QString reason = rules.tableProblem(records); !reason.isEmpty())
                problem(0, {}, reason);
            return;
        }
        const int line = reader.line();
        // A record the reader cannot parse is reported under its column's name when the column is
        // known. It is not counted toward progress.
        if (result == CsvReader::Result::Error) {
            const int column = reader.errorField();
            problem(line, column >= 0 && column < columns ? header.names[column] : QString(), reader.error());
            continue;
        }
        if (reader.fieldCount() != columns) {
            problem(line, {}, QStringLiteral("%1 fields, expected %2").arg(reader.fieldCount()).arg(columns));
            continue;
        }
        bool sound = true;
        for (int column = 0; column < columns; ++column) {
            const int field = header.fieldOf[column];
            // read converts the bytes by the field's declared type, told whether they were quoted.
            // Only a value that reads cleanly goes on to the value rules.
            QString reason = CsvValues::read(table.fields[field], reader.field(column), reader.quoted(column), decoder,
                                             values[field]);
            if (reason.isEmpty())
                reason = rules.problem(field, values[field]);
            if (!reason.isEmpty()) {
                problem(line, header.names[column], reason);
                sound = false;
            }
        }
        // Checks between fields run only when every field is sound, since a ratio of misread
        // values would tell nothing.
        if (sound)
            for (const ValueRules::FieldProblem &contradiction : rules.recordProblems(values)) {
                problem(line, table.fields[contradiction.field].name, contradiction.reason);
                sound = false;
            }
        // repeatedKey remembers each key it is given, so only sound records are recorded and
        // compared.
        if (sound && rules.keyField() >= 0) {
            const QString reason = rules.repeatedKey(values[rules.keyField()], QStringLiteral("line %1").arg(line));
            if (!reason.isEmpty())
                problem(line, table.fields[rules.keyField()].name, reason);
        }
        // After the first problem the file is only checked: nothing of it will be kept.
        if (m_fileProblems == 0)
            newTable.append(values);
        // records counts records that passed the field count check; at 4096, 8192 and so on,
        // progress reports the bytes read against the file size.
        if (++records % ProgressEvery == 0 && m_settings.progress) {
            m_settings.progress(m_csvFile, reader.bytesRead(), size);
            m_progressShown = true;
        }
    }
    // The loop ends here only at the limit. Reading one more record tells whether anything was
    // left unchecked.
    if (reader.next() != CsvReader::Result::End)
        problem(0, {}, QStringLiteral("stopped after %1 problems; the rest was not checked").arg(m_fileProblems));
}
