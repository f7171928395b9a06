/*
 * Turns the databank into the draft's tables and imports them through TableImport. DatabankReader
 * reads the season, and MasterRows, LineupCards and, when asked, SeasonLists convert it; the
 * lineup cards keep each club's outlook from the team table in use. The converted tables are
 * written as CSV files into a temporary folder and imported together. Any import problem about one
 * of those files is retold with the databank file and line its row came from.
 */
#include "tools/tables/DatabankImport.h"

#include "platform/Failure.h"
#include "platform/db/TableConnection.h"
#include "tools/tables/DatabankFile.h"
#include "tools/tables/DatabankReader.h"
#include "tools/tables/LineupCards.h"
#include "tools/tables/MasterRows.h"
#include "tools/tables/SeasonLists.h"
#include "schema/TableSchema.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// What the team table in use keeps for each club; nothing when there is none yet.
QHash<QString, TeamOutlook> keptOutlooks(const QString &path)
{
    // Keyed by the Team column; a club written twice keeps its last row.
    QHash<QString, TeamOutlook> kept;
    if (!QFileInfo::exists(path))
        return kept;
    const TableConnection table(path, TableConnection::Mode::ReadOnly);
    QSqlQuery query = table.prepare(QStringLiteral("SELECT %1, %2, %3, %4 FROM %5")
                                        .arg(table.column("Team"), table.column("Hitting"), table.column("Pitching"),
                                             table.column("Division Rank"), table.table()));
    table.exec(query);
    while (query.next())
        kept.insert(query.value(0).toString(), {query.value(1), query.value(2), query.value(3)});
    // Ends the query's active result before the connection goes out of scope.
    query.finish();
    return kept;
}

// An import's problem in a converted file, told where the row came from:
// "People.csv:412: abbotku01 (BTRMAST): LST_NM_97: ...".
QString told(const QString &problem, const QString &csvFile, const ConvertedTable &table)
{
    static const QRegularExpression lineNumber(QStringLiteral("^:(\\d+):"));
    // rest is what follows the path, as ":412: LST_NM_97: reason". The match captures 412 and is 5
    // characters long, so a found origin O gives "O (BTRMAST): LST_NM_97: reason".
    const QString rest = problem.mid(csvFile.size());
    const QRegularExpressionMatch line = lineNumber.match(rest);
    const QString origin = line.hasMatch() ? table.origin(line.captured(1).toInt()) : QString();
    // A problem with no line number, or with a line that has no origin, keeps the table's name in
    // place of the file's path.
    if (origin.isEmpty())
        return table.table().name + QStringLiteral(" (from the databank)") + rest;
    return origin + " (" + table.table().name + "):" + rest.mid(line.capturedLength());
}

}

DatabankImport::DatabankImport(DatabankSettings settings) : m_settings(std::move(settings)) {}

QStringList DatabankImport::run()
{
    ConversionProblems problems;
    DatabankReader reader(m_settings.source, problems);
    const DatabankSeason season = reader.read();
    // A fault in the databank stops the run here, before the tables in use are read or touched.
    if (!problems.isEmpty())
        return problems.list();

    const QString people = reader.peopleFile();
    const auto hitters = MasterRows::inNameOrder(season, &DatabankPlayer::hits);
    const auto pitchers = MasterRows::inNameOrder(season, &DatabankPlayer::pitches);
    const QString teamTable = m_settings.tableInUse(TableSchema::find("TEAMPLAT")->fileName());
    QHash<QString, TeamOutlook> kept;
    {
        // Read as a reader, let go before the import takes the folder as the writer.
        const FolderLock lock = FolderLock::read(m_settings.import.folder, m_settings.readWait);
        kept = keptOutlooks(teamTable);
    }
    QVector<ConvertedTable> tables = {MasterRows::hitters(hitters, people), MasterRows::pitchers(pitchers, people),
                                      LineupCards::build(season, kept, teamTable)};
    QString listsRanking;
    if (m_settings.rebuildLists) {
        SeasonLists::Lists lists = SeasonLists::build(season, people);
        tables += lists.tables;
        listsRanking = lists.ranking;
    }

    // The import reads the tables as CSV files, as it reads the user's own.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw Failure(QStringLiteral("Cannot make a folder for the converted tables: %1").arg(folder.errorString()));
    // files[i] is written from tables[i], and the retelling below relies on the two lists staying
    // in step.
    QStringList files;
    for (ConvertedTable &table : tables) {
        files << folder.filePath(table.table().name + ".csv");
        table.writeCsv(files.last());
    }
    // The temporary folder, and the converted files with it, is removed when run() returns, after
    // the import has read them.
    QStringList imported = TableImport(m_settings.import).run(files);
    for (QString &problem : imported)
        for (int index = 0; index < files.size(); ++index)
            if (problem.startsWith(files[index]))
                problem = told(problem, files[index], tables[index]);
    // Counts and names are kept only when every table was replaced, so the getters say nothing of
    // a failed run.
    if (imported.isEmpty()) {
        m_hitters = int(hitters.size());
        m_pitchers = int(pitchers.size());
        m_listsRanking = listsRanking;
        for (const ConvertedTable &table : std::as_const(tables))
            m_tables << table.table().name;
    }
    return imported;
}
