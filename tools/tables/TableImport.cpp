#include "tools/tables/TableImport.h"

#include "data/TableFile.h"
#include "data/TableSchema.h"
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

void TableImport::problem(const QString &csvFile, int line, const QString &field, const QString &reason)
{
    QString text = csvFile;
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
        for (const QString &csvFile : csvFiles)
            stage(csvFile, *tableOf(csvFile));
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

void TableImport::stage(const QString &csvFile, const TableDefinition &table)
{
    m_fileProblems = 0;
    QFile file(csvFile);
    if (!file.open(QIODevice::ReadOnly))
        return problem(csvFile, 0, {}, "cannot be read: " + file.errorString());
    const qint64 size = file.size();
    const QByteArray start = file.peek(SniffBytes);
    const QString header = "a header row naming the fields of " + table.name;
    if (start.isEmpty())
        return problem(csvFile, 0, {}, "the file is empty; expected " + header);
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF"))
        return problem(csvFile, 0, {}, QStringLiteral("UTF-16 text: save the file as CSV in UTF-8"));
    if (start.contains('\0'))
        return problem(csvFile, 0, {}, QStringLiteral("a binary file, not CSV text"));
    if (start.startsWith("\xEF\xBB\xBF")) {
        if (m_settings.encoding != Encoding::Utf8)
            return problem(csvFile, 0, {},
                           QStringLiteral("begins with a UTF-8 byte-order mark: it is UTF-8 text; leave out --encoding"));
        file.read(3);
    }

    TextDecoder decoder(m_settings.encoding);
    CsvReader reader(file);
    switch (reader.next()) {
    case CsvReader::Result::End:
        return problem(csvFile, 0, {}, "the file is empty; expected " + header);
    case CsvReader::Result::Error:
        return problem(csvFile, reader.line(), {}, reader.error());
    case CsvReader::Result::Record:
        break;
    }

    // The header names the fields, in any order, each once.
    QStringList names;
    QVector<int> fieldOf;                                // per column of the file
    QVector<int> columnOf(table.fields.size(), -1);      // per field of the table
    for (int column = 0; column < reader.fieldCount(); ++column) {
        QString name;
        if (!decoder.decode(reader.field(column), name))
            return problem(csvFile, 1, {}, QStringLiteral("the header row is not text in the file's encoding"));
        names << name;
        const int field = table.fieldIndex(name);
        fieldOf << (field >= 0 && columnOf[field] < 0 ? field : -1);
        if (fieldOf.last() >= 0)
            columnOf[field] = column;
    }
    if (std::all_of(fieldOf.begin(), fieldOf.end(), [](int field) { return field < 0; })) {
        QString reason = QStringLiteral("not a CSV file of %1: the first line names none of its fields (%2, ...)")
                             .arg(table.name, fieldList(table, 3));
        for (const char separator : {';', '\t'})
            if (names.size() == 1 && names.first().contains(QLatin1Char(separator)))
                reason += separator == ';' ? QStringLiteral("; its fields are separated by ';', not by commas")
                                           : QStringLiteral("; its fields are separated by tabs, not by commas");
        return problem(csvFile, 1, {}, reason);
    }
    for (int column = 0; column < names.size(); ++column)
        if (fieldOf[column] < 0) {
            const int field = table.fieldIndex(names[column]);
            problem(csvFile, 1, names[column],
                    field < 0 ? "not a field of " + table.name
                              : QStringLiteral("repeated: column %1 already holds it").arg(columnOf[field] + 1));
        }
    for (int field = 0; field < table.fields.size(); ++field)
        if (columnOf[field] < 0)
            problem(csvFile, 1, table.fields[field].name, "missing: every field of " + table.name + " needs a column");
    if (m_fileProblems > 0)
        return;

    const QString newPath = newFilePath(table);
    m_staged.append({QDir(m_settings.folder).filePath(table.fileName()), newPath});
    auto newTable = std::make_unique<TableFile>(newPath, table);
    ValueRules rules(table, m_settings.banners);
    QVector<QVariant> values(table.fields.size());
    qint64 records = 0;
    while (m_fileProblems < MaxProblemsPerFile) {
        const CsvReader::Result result = reader.next();
        if (result == CsvReader::Result::End)
            break;
        const int line = reader.line();
        if (result == CsvReader::Result::Error) {
            const int column = reader.errorField();
            problem(csvFile, line, column >= 0 && column < names.size() ? names[column] : QString(), reader.error());
            continue;
        }
        if (reader.fieldCount() != names.size()) {
            problem(csvFile, line, {}, QStringLiteral("%1 fields, expected %2").arg(reader.fieldCount()).arg(names.size()));
            continue;
        }
        bool sound = true;
        for (int column = 0; column < names.size(); ++column) {
            const int field = fieldOf[column];
            QString reason = CsvValues::read(table.fields[field], reader.field(column), reader.quoted(column), decoder,
                                             values[field]);
            if (reason.isEmpty())
                reason = rules.problem(field, values[field]);
            if (!reason.isEmpty()) {
                problem(csvFile, line, names[column], reason);
                sound = false;
            }
        }
        if (sound && rules.keyField() >= 0) {
            const QString reason = rules.repeatedKey(values[rules.keyField()], QStringLiteral("line %1").arg(line));
            if (!reason.isEmpty())
                problem(csvFile, line, table.fields[rules.keyField()].name, reason);
        }
        // After the first problem the file is only checked: nothing of it will be kept.
        if (m_fileProblems == 0)
            newTable->append(values);
        if (++records % ProgressEvery == 0 && m_settings.progress)
            m_settings.progress(csvFile, reader.bytesRead(), size);
    }
    if (m_fileProblems >= MaxProblemsPerFile && reader.next() != CsvReader::Result::End)
        problem(csvFile, 0, {}, QStringLiteral("stopped after %1 problems; the rest was not checked").arg(m_fileProblems));
    if (m_fileProblems > 0)
        return;
    newTable->finish();
    newTable.reset();
    syncFile(newPath);
    if (m_settings.progress)
        m_settings.progress(csvFile, size, size);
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
