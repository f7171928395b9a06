#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The nine tables of the database `Baseball` as the screens read them: every
// field with its type and width, the fields the screens cannot do without,
// the values they match exactly, and the indexes they step on. The demo
// season is written from these definitions, and a season brought in from
// elsewhere is checked against them.

enum class FieldType { Integer, Real, Text };

// The values a field may hold where a screen compares it letter for letter.
enum class FieldValues {
    Any,
    HitterPosition,   // the hitter card's seven position codes
    PitcherPosition,  // "SP", "RP"
    TeamKey,          // the thirty team keys of the team menu
    BannerName,       // a team with a banner bitmap in the install folder
};

// What a number field measures, where that bounds its values.
enum class FieldMeasure {
    Any,
    Count,      // a whole number of events: never below 0
    Innings,    // box-score notation: 183.2 is 183 2/3 innings
    Average,    // hits per at-bat: 0 to 1
    Rate,       // ERA, WHIP: never below 0
};

struct FieldDefinition {
    QString name;
    FieldType type = FieldType::Text;
    int width = 0;            // text: at most this many characters; 0 = any length
    bool required = false;    // never empty: a screen keys on it
    FieldValues values = FieldValues::Any;
    FieldMeasure measure = FieldMeasure::Any;

    // As declared in the table file: "INTEGER", "REAL", "VARCHAR(15)", "TEXT".
    QString declaredType() const;
};

// An index of a table file: its fields in order, and those of them whose
// text compares ignoring letter case.
struct IndexDefinition {
    QString name;
    QStringList fields;
    QStringList ignoringCase;
};

struct TableDefinition {
    QString name;                  // "BTRMAST"
    QVector<FieldDefinition> fields;
    QStringList nameOrder;         // the cards' order (last name, first name); empty for other tables
    QString key;                   // the field whose values are unique (the primary key), or empty
    QString positionField;         // the field the cards' record filter matches; empty for other tables

    QString fileName() const { return name + QStringLiteral(".DB"); }
    // The indexes the cards step on: the name order ignoring letter case
    // (unfiltered), and the position followed by the name order (a position).
    IndexDefinition nameIndex() const;
    IndexDefinition positionIndex() const;
    QVector<IndexDefinition> indexes() const;
    // A field by name, ignoring letter case as the screens do; -1 when none.
    int fieldIndex(const QString &fieldName) const;
    // The column declarations of a new table file, the key made primary.
    QVector<QPair<QString, QString>> columnDeclarations() const;
};

// The statistics the player tables keep for each season and, but for the
// club, as the four-year line; in the order of the tables' fields.
enum class BattingStat { Team, AtBats, Average, HomeRuns, Rbi, Steals, Runs, Hits, Doubles, Triples, Walks, Caught };
enum class PitchingStat {
    Team, Era, Wins, Losses, Strikeouts, Saves, Whip, Innings, Hits, Walks, EarnedRuns, Runs
};

namespace TableSchema {

constexpr int BattingStatCount = int(BattingStat::Caught) + 1;
constexpr int PitchingStatCount = int(PitchingStat::Runs) + 1;
constexpr int SeasonCount = 4;                // 1997, 1996, 1995, 1994
constexpr int FourYearLine = SeasonCount;     // the "season" of the average line

// In the order the program's start-up opens them.
const QVector<TableDefinition> &tables();
// "BTRMAST", "btrmast" or "BTRMAST.DB"; null when no table has that name.
const TableDefinition *find(const QString &name);
QStringList tableNames();
// The values of a fixed list; empty for Any and for BannerName, whose values
// are the banners that are installed.
QStringList fixedValues(FieldValues values);
// The field of a statistic in a season (0 for 1997 to 3 for 1994) or in the
// four-year line (FourYearLine; empty for the club, which has none there).
QString battingField(BattingStat statistic, int season);
QString pitchingField(PitchingStat statistic, int season);

}
