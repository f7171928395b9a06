#pragma once

#include "tools/tables/DatabankSeason.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>

class ConversionProblems;
class DatabankFile;
struct Team;

// Reads the databank's CSV files in a folder (People, Batting, Pitching,
// Teams, and Appearances or Fielding with FieldingOFsplit) into the season
// the 1998 draft needs. Each file is read once, record by record, keeping
// only the seasons 1994 to 1998.
class DatabankReader {
public:
    DatabankReader(QString folder, ConversionProblems &problems);

    // The players of 1997; when problems were found, what was read so far.
    DatabankSeason read();

    // Where People.csv was found; empty before read().
    QString peopleFile() const { return file(QStringLiteral("people.csv")); }

    // The club a name of Teams.csv stands for ("Anaheim Angels"), null when none.
    static const Team *clubNamed(const QString &name);

private:
    struct Club {
        QString name;   // as Teams.csv writes it
        int line = 0;
    };

    bool findFiles();
    QString file(const QString &name) const;
    void readTeams();
    void readBatting();
    void readPitching();
    void readAppearances();
    void readFielding(const QString &path, bool outfieldSplit);
    void readPeople();
    void dropPlayersOutside1997();
    void requireYears(const QString &path, const QSet<int> &seen, int first, int last);
    // The nickname of a club in a season; empty, with a problem, when Teams.csv does not name it.
    QString clubOf(DatabankFile &file, int year, int teamColumn);
    DatabankPlayer &player(const QByteArray &id);
    void seen1997(DatabankPlayer &player, const DatabankFile &file);

    QString m_folder;
    ConversionProblems &m_problems;
    QHash<QString, QString> m_files;   // lower-case name -> path
    QHash<QPair<int, QByteArray>, Club> m_clubs;
    QSet<QString> m_reportedClubs;
    DatabankSeason m_season;
};
