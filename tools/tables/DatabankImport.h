#pragma once

#include "tools/tables/TableImport.h"

#include <QString>
#include <QStringList>

#include <functional>

struct DatabankSettings {
    QString source;          // the folder of the databank's CSV files
    ImportSettings import;   // where the tables go, as for an import
    // The file of a table in use ("TEAMPLAT.DB"), whose outlooks are kept.
    std::function<QString(const QString &fileName)> tableInUse;
    // How long to wait for an import under way before reading it.
    FolderLock::Wait readWait = FolderLock::readerWait;
    bool rebuildLists = false;   // the five lists and the moves too
};

// `quillomet-tables databank`: converts the databank's files into the
// hitter and pitcher tables for the 1998 draft, makes the lineup cards
// anew from them (and, when asked, the lists), and imports those tables
// exactly as an import of CSV files does: every check, and every table
// replaced or none. Problems name the databank's file and line.
class DatabankImport {
public:
    explicit DatabankImport(DatabankSettings settings);

    // The problems found; none when the tables were replaced.
    QStringList run();

    // What was converted, once run() succeeded.
    int hitters() const { return m_hitters; }
    int pitchers() const { return m_pitchers; }
    const QStringList &tables() const { return m_tables; }   // the tables replaced
    // What ranked the lists made anew ("their draft values in ..."); empty without them.
    const QString &listsRanking() const { return m_listsRanking; }

private:
    DatabankSettings m_settings;
    int m_hitters = 0;
    int m_pitchers = 0;
    QStringList m_tables;
    QString m_listsRanking;
};
