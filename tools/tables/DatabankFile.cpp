/*
 * Reads one databank CSV file a record at a time and files its faults in a shared
 * ConversionProblems. open() must come first: it maps each column asked for to its place in the
 * header. next() then steps through the records, and field(), text() and count() read the current
 * one through that map.
 */
#include "tools/tables/DatabankFile.h"

#include "tools/tables/CsvValues.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <charconv>

void ConversionProblems::add(const QString &file, int line, const QString &field, const QString &reason)
{
    if (full())
        return;
    QString text = QDir::toNativeSeparators(file);
    if (line > 0)
        text += ':' + QString::number(line);
    if (!field.isEmpty())
        text += ": " + field;
    m_list << text + ": " + reason;
}

DatabankFile::DatabankFile(const QString &path, ConversionProblems &problems)
    : m_path(path), m_problems(problems), m_file(path), m_reader(m_file)
{}

bool DatabankFile::open(const QStringList &columns)
{
    m_names = columns;
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_problems.add(m_path, 0, {}, "cannot be read: " + m_file.errorString());
        return false;
    }
    // The byte-order mark some editors write is dropped before the reader sees the header;
    // otherwise the first column's name would not match.
    if (m_file.peek(3) == "\xEF\xBB\xBF")
        m_file.read(3);
    QStringList header;
    if (m_reader.next() == CsvReader::Result::Record)
        for (int column = 0; column < m_reader.fieldCount(); ++column)
            header << QString::fromUtf8(m_reader.field(column)).trimmed();
    QStringList missing;
    for (const QString &name : columns) {
        m_columnOf << int(header.indexOf(name));
        if (m_columnOf.last() < 0)
            missing << name;
    }
    if (missing.isEmpty())
        return true;
    m_problems.add(m_path, 1, {},
                   QStringLiteral("not the databank's %1: its header has no column %2 (the columns read are %3)")
                       .arg(QFileInfo(m_path).fileName(), missing.join(", "), columns.join(", ")));
    return false;
}

bool DatabankFile::next()
{
    while (!m_problems.full()) {
        switch (m_reader.next()) {
        case CsvReader::Result::End: return false;
        // The reader goes on after a faulty record, so one bad record costs one problem, not the
        // rest of the file.
        case CsvReader::Result::Error: m_problems.add(m_path, m_reader.line(), {}, m_reader.error()); continue;
        case CsvReader::Result::Record:
            // Every column asked for must be in the record. With places 0, 3 and 7, a record needs
            // at least 8 fields; a shorter one is a problem and is passed over.
            if (m_reader.fieldCount() > *std::max_element(m_columnOf.begin(), m_columnOf.end()))
                return true;
            m_problems.add(m_path, m_reader.line(), {},
                           QStringLiteral("%1 fields, fewer than the header names").arg(m_reader.fieldCount()));
        }
    }
    return false;
}

QByteArrayView DatabankFile::field(int column) const { return m_reader.field(m_columnOf[column]); }

QString DatabankFile::text(int column) const
{
    return QString::fromUtf8(field(column)).trimmed().normalized(QString::NormalizationForm_C);
}

qint64 DatabankFile::count(int column)
{
    const QByteArrayView bytes = field(column).trimmed();
    if (bytes.isEmpty())
        return 0;
    qint64 number = 0;
    // from_chars takes no plus sign, so "+5" is a problem just as "1.5", "-2" and a number past
    // qint64 are.
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), number);
    if (error == std::errc() && end == bytes.data() + bytes.size() && number >= 0)
        return number;
    problem(column, QStringLiteral("%1 is not a count: a whole number, 0 or more")
                        .arg(CsvValues::quoted(QString::fromUtf8(bytes))));
    return 0;
}

void DatabankFile::problem(int column, const QString &reason)
{
    m_problems.add(m_path, line(), m_names[column], reason);
}
