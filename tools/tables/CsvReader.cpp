/*
 * Reads CSV records from a device into one reused buffer and parses each record in place. next()
 * reads physical lines until a record is complete, removes the quoting inside m_text, and records
 * each field as begin and end offsets there; field() returns views into that buffer, valid until
 * the next call to next(). A failure stores its reason and the field's index. A failure that makes
 * the rest of the input unreadable also sets m_ended, so every later next() returns End.
 */
#include "tools/tables/CsvReader.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

CsvReader::CsvReader(QIODevice &device) : m_device(device) {}

CsvReader::Line CsvReader::appendLine()
{
    // Straight into the record's own buffer, kept for the whole file: no
    // copy of each line, and no allocation once the longest record fits.
    constexpr qint64 chunkBytes = 1 << 16;
    const qsizetype before = m_text.size();
    for (;;) {
        const qsizetype filled = m_text.size();
        // The buffer grows by a whole chunk for readLine to fill, then shrinks to the bytes
        // actually read; a negative result from readLine counts as zero.
        m_text.resize(filled + chunkBytes);
        const qint64 length = m_device.readLine(m_text.data() + filled, chunkBytes);
        m_text.resize(filled + std::max<qint64>(length, 0));
        if (length <= 0)
            break;
        m_bytesRead += length;
        // A line without '\n' was either cut at the chunk size or is the input's last line, so the
        // loop reads on until the newline, the end of input or the size limit.
        if (m_text.back() == '\n' || m_text.size() > MaxRecordBytes)
            break;
    }
    if (m_text.size() == before)
        return Line::End;
    // This counts every physical line, including those that continue a quoted field, so m_line
    // names the line where the next record starts.
    ++m_nextLine;
    return m_text.size() > MaxRecordBytes ? Line::TooLong : Line::Appended;
}

QByteArrayView CsvReader::field(int index) const
{
    const Field &place = m_fields[index];
    return QByteArrayView(m_text.constData() + place.begin, place.end - place.begin);
}

CsvReader::Result CsvReader::fail(int field, const QString &reason, bool lastRecord)
{
    m_error = reason;
    m_errorField = field;
    // When lastRecord is set, the next call to next() returns End without reading.
    m_ended = lastRecord;
    return Result::Error;
}

CsvReader::Result CsvReader::next()
{
    m_fields.clear();
    m_error.clear();
    m_errorField = -1;
    Line line = Line::End;
    // Blank lines are skipped, and m_line is updated on each pass, so it ends up on the record's
    // first non-blank line.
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
        // Where the field's value is written: the opening quote and each
        // doubled one dropped, it moves only towards the front.
        const qsizetype begin = pos;
        qsizetype end = pos;
        if (quoted) {
            ++pos;
            for (;;) {
                const qsizetype quote = m_text.indexOf('"', pos);
                const qsizetype stop = quote >= 0 ? quote : m_text.size();
                // The source and destination can overlap because end never passes pos, so memmove
                // is required. For "a""b", the a moves to offset 0, the doubled quote becomes one
                // quote at offset 1, and b moves to offset 2, which leaves the value a"b.
                std::memmove(m_text.data() + end, m_text.constData() + pos, stop - pos);
                end += stop - pos;
                pos = stop;
                // With no closing quote on this line, the rest of the line, line break included,
                // has become part of the value, and the next line is appended so the search for
                // the quote can continue.
                if (quote >= 0) {
                    pos = quote + 1;
                    if (pos < m_text.size() && m_text[pos] == '"') {
                        m_text[end++] = '"';
                        ++pos;
                        continue;
                    }
                    break;
                }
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
            const char *const text = m_text.constData();
            const qsizetype size = m_text.size();
            // A lone '\r' also stops the field, and the check after the field turns it into the
            // carriage-return error.
            while (end < size && text[end] != ',' && text[end] != '\n' && text[end] != '\r' && text[end] != '"')
                ++end;
            pos = end;
            if (pos < m_text.size() && m_text[pos] == '"')
                return fail(index, QStringLiteral("a quote inside a field that does not begin with one: put the "
                                                  "whole field in quotes and double the quote"));
        }
        m_fields.push_back({begin, end, quoted});

        const qsizetype rest = m_text.size() - pos;
        // A trailing comma gives a final empty field: in "a,\n", the second pass finds only "\n"
        // left and returns the record with two fields.
        if (rest == 0 || (rest == 1 && m_text[pos] == '\n') || (rest == 2 && m_text[pos] == '\r' && m_text[pos + 1] == '\n'))
            return Result::Record;
        if (m_text[pos] == ',') {
            ++pos;
            continue;
        }
        // An unquoted field never stops at ';', so this is reached only after a closing quote, as
        // in "a";b.
        if (m_text[pos] == ';')
            return fail(index, QStringLiteral("fields are separated by commas, not semicolons"));
        return fail(index, quoted ? QStringLiteral("text after the closing quote: put the whole field in quotes "
                                                   "and double the quotes inside it")
                                  : QStringLiteral("a carriage return inside a line"));
    }
}
