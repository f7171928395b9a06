#include "tools/tables/TableImport.h"

#include "schema/TableFile.h"
#include "schema/TableSchema.h"
#include "platform/Failure.h"
#include "tools/tables/CsvReader.h"
#include "tools/tables/CsvValues.h"
#include "tools/tables/ValueRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

constexpr qint64 SniffBytes = 4096;
constexpr int ProgressEvery = 4096;   // records

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

QByteArray nativePath(const QString &path) { return QFile::encodeName(path); }

// Written to the disk before it is put in place, so that a crash after the
// rename never leaves a table half there.
void syncFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || ::fsync(file.handle()) != 0)
        throw Failure(QStringLiteral("Cannot write %1 to the disk: %2").arg(QDir::toNativeSeparators(path), systemError()));
}

// The renames in a folder last only once the folder itself is written.
void syncFolder(const QString &folder)
{
    const int descriptor = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

QString fieldList(const TableDefinition &table, int count)
{
    QStringList names;
    for (int index = 0; index < count && index < table.fields.size(); ++index)
        names << table.fields[index].name;
    return names.join(QStringLiteral(", "));
}

}

TableImport::TableImport(ImportSettings settings) : m_settings(std::move(settings)) {}

TableImport::~TableImport() { removeStaged(); }

const TableDefinition *TableImport::tableOf(const QString &csvFile)
{
    const QFileInfo info(csvFile);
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
    QString text = m_csvFile;
    if (line > 0)
        text += ':' + QString::number(line);
    if (!field.isEmpty())
        text += ": " + field;
    m_problems << text + ": " + reason;
    ++m_fileProblems;
}

QStringList TableImport::run(const QStringList &csvFiles)
{
    try {
        if (!QDir().mkpath(m_settings.folder))
            throw Failure(QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(m_settings.folder)));
        for (const QString &csvFile : csvFiles) {
            m_csvFile = csvFile;
            if (const TableDefinition *table = tableOf(csvFile))
                stage(*table);
            else
                problem(0, {}, "names no table: call the file after its table, as BTRMAST.csv");
        }
        if (m_problems.isEmpty())
            putInPlace();
    } catch (const Failure &failure) {
        m_problems << failure.text();
    }
    removeStaged();
    return m_problems;
}

QString TableImport::newFilePath(const TableDefinition &table) const
{
    // Beside the table it replaces, so that the rename stays within one file system.
    QTemporaryFile reserved(QDir(m_settings.folder).filePath("." + table.fileName() + ".XXXXXX"));
    reserved.setAutoRemove(false);
    if (!reserved.open())
        throw Failure(QStringLiteral("Cannot write in the folder %1: %2")
                          .arg(QDir::toNativeSeparators(m_settings.folder), reserved.errorString()));
    return reserved.fileName();
}

void TableImport::stage(const TableDefinition &table)
{
    m_fileProblems = 0;
    m_progressShown = false;
    QFile file(m_csvFile);
    if (!openText(file, table))
        return;
    TextDecoder decoder(m_settings.encoding);
    CsvReader reader(file);
    Header header;
    if (!readHeader(reader, decoder, table, header))
        return;

    const QString newPath = newFilePath(table);
    m_staged.append({QDir(m_settings.folder).filePath(table.fileName()), newPath});
    auto newTable = std::make_unique<TableFile>(newPath, table);
    copyRecords(reader, decoder, table, header, *newTable, file.size());
    if (m_fileProblems > 0)
        return;
    newTable->finish();
    newTable.reset();
    syncFile(newPath);
    // A file read in one go shows no progress; a long one ends at 100%.
    if (m_settings.progress && m_progressShown)
        m_settings.progress(m_csvFile, file.size(), file.size());
}

bool TableImport::openText(QFile &file, const TableDefinition &table)
{
    if (!file.open(QIODevice::ReadOnly))
        return fail(0, {}, "cannot be read: " + file.errorString());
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
    if (!wrong.isEmpty())
        return fail(0, {}, wrong);
    if (start.startsWith("\xEF\xBB\xBF"))
        file.read(3);
    return true;
}

bool TableImport::readHeader(CsvReader &reader, TextDecoder &decoder, const TableDefinition &table, Header &header)
{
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
    if (std::all_of(header.fieldOf.begin(), header.fieldOf.end(), [](int field) { return field < 0; })) {
        QString reason = QStringLiteral("not a CSV file of %1: the first line names none of its fields (%2, ...)")
                             .arg(table.name, fieldList(table, 3));
        const QString line = header.names.size() == 1 ? header.names.first() : QString();
        if (line.contains(';'))
            reason += QStringLiteral("; its fields are separated by ';', not by commas");
        else if (line.contains('\t'))
            reason += QStringLiteral("; its fields are separated by tabs, not by commas");
        return fail(1, {}, reason);
    }
    for (int column = 0; column < header.names.size(); ++column)
        if (header.fieldOf[column] < 0) {
            const int field = table.fieldIndex(header.names[column]);
            problem(1, header.names[column],
                    field < 0 ? "not a field of " + table.name
                              : QStringLiteral("repeated: column %1 already holds it").arg(columnOf[field] + 1));
        }
    for (int field = 0; field < table.fields.size(); ++field)
        if (columnOf[field] < 0)
            problem(1, table.fields[field].name, "missing: every field of " + table.name + " needs a column");
    return m_fileProblems == 0;
}

void TableImport::copyRecords(CsvReader &reader, TextDecoder &decoder, const TableDefinition &table,
                              const Header &header, TableFile &newTable, qint64 size)
{
    ValueRules rules(table, m_settings.banners);
    QVector<QVariant> values(table.fields.size());
    const int columns = int(header.names.size());
    qint64 records = 0;
    while (m_fileProblems < MaxProblemsPerFile) {
        const CsvReader::Result result = reader.next();
        if (result == CsvReader::Result::End) {
            if (const QString reason = rules.tableProblem(records); !reason.isEmpty())
                problem(0, {}, reason);
            return;
        }
        const int line = reader.line();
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
            QString reason = CsvValues::read(table.fields[field], reader.field(column), reader.quoted(column), decoder,
                                             values[field]);
            if (reason.isEmpty())
                reason = rules.problem(field, values[field]);
            if (!reason.isEmpty()) {
                problem(line, header.names[column], reason);
                sound = false;
            }
        }
        if (sound)
            for (const ValueRules::FieldProblem &contradiction : rules.recordProblems(values)) {
                problem(line, table.fields[contradiction.field].name, contradiction.reason);
                sound = false;
            }
        if (sound && rules.keyField() >= 0) {
            const QString reason = rules.repeatedKey(values[rules.keyField()], QStringLiteral("line %1").arg(line));
            if (!reason.isEmpty())
                problem(line, table.fields[rules.keyField()].name, reason);
        }
        // After the first problem the file is only checked: nothing of it will be kept.
        if (m_fileProblems == 0)
            newTable.append(values);
        if (++records % ProgressEvery == 0 && m_settings.progress) {
            m_settings.progress(m_csvFile, reader.bytesRead(), size);
            m_progressShown = true;
        }
    }
    if (reader.next() != CsvReader::Result::End)
        problem(0, {}, QStringLiteral("stopped after %1 problems; the rest was not checked").arg(m_fileProblems));
}

void TableImport::putInPlace()
{
    // A table replaced so far, and a second name of its previous file (empty
    // when there was none), which takes it back if a later one fails.
    struct Replaced {
        QString tablePath;
        QString previous;
    };
    QVector<Replaced> replaced;
    try {
        for (const Staged &staged : std::as_const(m_staged)) {
            QString previous;
            if (QFileInfo::exists(staged.tablePath)) {
                previous = staged.newPath + ".previous";
                if (::link(nativePath(staged.tablePath).constData(), nativePath(previous).constData()) != 0)
                    throw Failure(QStringLiteral("Cannot keep %1 while it is replaced: %2")
                                      .arg(QDir::toNativeSeparators(staged.tablePath), systemError()));
            }
            if (::rename(nativePath(staged.newPath).constData(), nativePath(staged.tablePath).constData()) != 0) {
                const QString reason = systemError();
                if (!previous.isEmpty())
                    QFile::remove(previous);
                throw Failure(QStringLiteral("Cannot replace %1: %2").arg(QDir::toNativeSeparators(staged.tablePath), reason));
            }
            replaced.append({staged.tablePath, previous});
        }
    } catch (const Failure &failure) {
        for (auto it = replaced.crbegin(); it != replaced.crend(); ++it) {
            if (it->previous.isEmpty())
                QFile::remove(it->tablePath);
            else
                ::rename(nativePath(it->previous).constData(), nativePath(it->tablePath).constData());
        }
        syncFolder(m_settings.folder);
        throw Failure(failure.text() + QStringLiteral("; no table was changed"));
    }
    for (const Replaced &table : std::as_const(replaced))
        if (!table.previous.isEmpty())
            QFile::remove(table.previous);
    syncFolder(m_settings.folder);
    m_staged.clear();
}

void TableImport::removeStaged()
{
    for (const Staged &staged : std::as_const(m_staged))
        QFile::remove(staged.newPath);
    m_staged.clear();
}
