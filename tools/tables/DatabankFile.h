#pragma once

#include "tools/tables/CsvReader.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

// What a conversion found wrong, as "FILE:LINE: FIELD: reason", up to a
// limit: past it the rest is not worth reading.
class ConversionProblems {
public:
    static constexpr int Limit = 20;

    void add(const QString &file, int line, const QString &field, const QString &reason);
    bool full() const { return m_list.size() >= Limit; }
    bool isEmpty() const { return m_list.isEmpty(); }
    const QStringList &list() const { return m_list; }

private:
    QStringList m_list;
};

// One of the databank's CSV files, read a record at a time. Its columns are
// found by name in its header, in whatever order a release writes them, and
// columns nobody asked for are passed over.
class DatabankFile {
public:
    DatabankFile(const QString &path, ConversionProblems &problems);

    // Opens the file and finds the columns in its header; false, with one
    // problem for the file, when it cannot be read or lacks one of them.
    bool open(const QStringList &columns);
    // The next record; false at the end of the file or when problems are full.
    bool next();

    const QString &path() const { return m_path; }
    int line() const { return m_reader.line(); }
    // A field by its place in the columns asked for.
    QByteArrayView field(int column) const;
    QString text(int column) const;
    // A count (games, hits, outs, a year): a whole number, 0 or more; an
    // empty field, as the databank leaves one for a figure not kept, is 0.
    // Anything else is a problem, and reads 0.
    qint64 count(int column);
    void problem(int column, const QString &reason);

private:
    QString m_path;
    ConversionProblems &m_problems;
    QFile m_file;
    CsvReader m_reader;
    QStringList m_names;
    QVector<int> m_columnOf;   // per column asked for: its place in the file
};
