#pragma once

#include "platform/db/FolderLock.h"
#include "tools/tables/TextDecoder.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class CsvReader;
class QFile;
class TableFile;
class TableSwap;
struct TableDefinition;

struct ImportSettings {
    QString folder;          // the tables replaced, created if need be
    QStringList banners;     // the team values with an installed banner
    Encoding encoding = Encoding::Utf8;
    // How long to wait for the programs that have the folder's tables open.
    FolderLock::Wait wait = FolderLock::noWait;
    // Called now and then while a file is read: its name, bytes read, its size.
    std::function<void(const QString &file, qint64 done, qint64 size)> progress;
};

// Brings CSV files in as tables, each named by its file's base name
// ("BTRMAST.csv" replaces "BTRMAST.DB"). The folder's writer lock is held
// for the whole run. Every record of every file is checked as it is written
// to a new table file beside the one it will replace, and the new file gets
// the cards' index. Only when every file is sound are the new files put in
// place, together (TableSwap). So a failure at any point, a killed process
// included, leaves every table as it was.
class TableImport {
public:
    static constexpr int MaxProblemsPerFile = 20;

    explicit TableImport(ImportSettings settings);
    ~TableImport();
    TableImport(const TableImport &) = delete;
    TableImport &operator=(const TableImport &) = delete;

    // The problems found, as "FILE:LINE: FIELD: reason", control characters
    // escaped; none when every table was replaced. A FolderInUse when other
    // programs hold the folder.
    QStringList run(const QStringList &csvFiles);

    // The table a file brings in; null when its base name names none.
    static const TableDefinition *tableOf(const QString &csvFile);

private:
    // The columns of a file: the names in its header and, for each, the
    // field of the table it holds.
    struct Header {
        QStringList names;
        QVector<int> fieldOf;
    };

    void stage(const TableDefinition &table, TableSwap &swap);   // the file m_csvFile
    bool openText(QFile &file, const TableDefinition &table);
    bool readHeader(CsvReader &reader, TextDecoder &decoder, const TableDefinition &table, Header &header);
    void copyRecords(CsvReader &reader, TextDecoder &decoder, const TableDefinition &table, const Header &header,
                     TableFile &newTable, qint64 size);
    void writeTable(const TableDefinition &table, const QString &path, CsvReader &reader, TextDecoder &decoder,
                    const Header &header, qint64 size);
    // A problem of the file being read; line 0 for the file as a whole.
    void problem(int line, const QString &field, const QString &reason);
    bool fail(int line, const QString &field, const QString &reason);   // problem(), then false
    bool tooManyProblems() const { return m_fileProblems >= MaxProblemsPerFile; }

    ImportSettings m_settings;
    QStringList m_problems;
    QString m_csvFile;   // the file being read
    int m_fileProblems = 0;
    bool m_progressShown = false;
};
