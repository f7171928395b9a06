#include "tools/tables/CsvReader.h"

#include <QIODevice>

CsvReader::CsvReader(QIODevice &device) : m_device(device) {}

CsvReader::Line CsvReader::appendLine()
{
    // In chunks of one buffer kept for the whole file: a line read into a new
    // array would cost an allocation of the largest size each time.
    constexpr qint64 chunkBytes = 1 << 16;
    if (m_chunk.size() < chunkBytes)
        m_chunk.resize(chunkBytes);
    const qsizetype before = m_text.size();
    for (;;) {
        const qint64 length = m_device.readLine(m_chunk.data(), chunkBytes);
        if (length <= 0)
            break;
        m_bytesRead += length;
        m_text.append(m_chunk.constData(), length);
        if (m_chunk[length - 1] == '\n' || m_text.size() > MaxRecordBytes)
            break;
    }
    if (m_text.size() == before)
        return Line::End;
    ++m_nextLine;
    return m_text.size() > MaxRecordBytes ? Line::TooLong : Line::Appended;
}

QByteArrayView CsvReader::field(int index) const
{
    const qsizetype begin = index == 0 ? 0 : m_ends[index - 1];
    return QByteArrayView(m_values.constData() + begin, m_ends[index] - begin);
}

CsvReader::Result CsvReader::fail(int field, const QString &reason, bool lastRecord)
{
    m_error = reason;
    m_errorField = field;
    m_ended = lastRecord;
    return Result::Error;
}

CsvReader::Result CsvReader::next()
{
    m_values.clear();
    m_ends.clear();
    m_quoted.clear();
    m_error.clear();
    m_errorField = -1;
    Line line = Line::End;
    do {
        m_text.clear();
        m_line = m_nextLine;
        if (m_ended || (line = appendLine()) == Line::End)
            return Result::End;
    } while (m_text == "\n" || m_text == "\r\n");
    // What follows a line of a megabyte is not worth reading as records.
    if (line == Line::TooLong)
        return fail(-1, QStringLiteral("a line longer than 64 MiB: this is no CSV text"), true);

    qsizetype pos = 0;
    for (;;) {
        const int index = fieldCount();
        const bool quoted = pos < m_text.size() && m_text[pos] == '"';
        if (quoted) {
            ++pos;
            for (;;) {
                const qsizetype quote = m_text.indexOf('"', pos);
                if (quote >= 0) {
                    m_values.append(m_text.constData() + pos, quote - pos);
                    pos = quote + 1;
                    if (pos < m_text.size() && m_text[pos] == '"') {
                        m_values.append('"');
                        ++pos;
                        continue;
                    }
                    break;
                }
                m_values.append(m_text.constData() + pos, m_text.size() - pos);
                pos = m_text.size();
                // What follows an unclosed quote cannot be read as records.
                switch (appendLine()) {
                case Line::Appended:
                    break;
                case Line::End:
                    return fail(index, QStringLiteral("a quoted field is not closed"), true);
                case Line::TooLong:
                    return fail(index, QStringLiteral("the record is longer than 64 MiB: a quoted field is "
                                                      "probably not closed"), true);
                }
            }
        } else {
            qsizetype end = pos;
            while (end < m_text.size()) {
                const char c = m_text[end];
                if (c == ',' || c == '\n' || c == '\r' || c == '"')
                    break;
                ++end;
            }
            m_values.append(m_text.constData() + pos, end - pos);
            pos = end;
            if (pos < m_text.size() && m_text[pos] == '"')
                return fail(index, QStringLiteral("a quote inside a field that does not begin with one: put the "
                                                  "whole field in quotes and double the quote"));
        }
        m_ends.append(m_values.size());
        m_quoted.append(quoted);

        const qsizetype rest = m_text.size() - pos;
        if (rest == 0 || (rest == 1 && m_text[pos] == '\n') || (rest == 2 && m_text[pos] == '\r' && m_text[pos + 1] == '\n'))
            return Result::Record;
        if (m_text[pos] == ',') {
            ++pos;
            continue;
        }
        if (m_text[pos] == ';')
            return fail(index, QStringLiteral("fields are separated by commas, not semicolons"));
        return fail(index, quoted ? QStringLiteral("text after the closing quote: put the whole field in quotes "
                                                   "and double the quotes inside it")
                                  : QStringLiteral("a carriage return inside a line"));
    }
}
