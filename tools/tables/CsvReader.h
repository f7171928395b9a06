#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

class QIODevice;

// Reads the records of a CSV file (RFC 4180) one at a time, holding no more
// than one record in memory, so a file of any size streams through. Fields
// come as raw bytes: decoding them is the caller's. Records end with LF or
// CRLF; a quoted field may span lines, and every line counts. Blank lines
// hold no record and are passed over.
//
// Qt has no CSV reader; this one is small and knows the line of every record,
// which the messages need.
class CsvReader {
public:
    // A record longer than this is taken for a quote that was never closed:
    // far above any write-up, yet a bound on the memory one record takes.
    static constexpr qsizetype MaxRecordBytes = qsizetype(64) << 20;

    explicit CsvReader(QIODevice &device);

    enum class Result { Record, End, Error };
    // The next record. After an Error, error() and errorField() say what was
    // wrong, and reading goes on with the record after it.
    Result next();

    int line() const { return m_line; }   // where the record (or the error) begins, from 1
    int fieldCount() const { return int(m_fields.size()); }
    QByteArrayView field(int index) const;
    // Written in quotes: an empty quoted field is an empty text, not a missing value.
    bool quoted(int index) const { return m_fields[index].quoted; }

    const QString &error() const { return m_error; }
    int errorField() const { return m_errorField; }   // 0-based, -1 for the record as a whole
    qint64 bytesRead() const { return m_bytesRead; }

private:
    enum class Line { Appended, End, TooLong };
    Line appendLine();
    Result fail(int field, const QString &reason, bool lastRecord = false);

    QIODevice &m_device;
    // The raw lines of the record being read. Its fields are unquoted in
    // place, each where it begins: a field never grows by losing its quotes.
    QByteArray m_text;
    struct Field {
        qsizetype begin;
        qsizetype end;
        bool quoted;
    };
    std::vector<Field> m_fields;   // appended to inline, field after field
    int m_line = 0;
    int m_nextLine = 1;
    qint64 m_bytesRead = 0;
    QString m_error;
    int m_errorField = -1;
    bool m_ended = false;   // after an error that leaves nothing readable
};
