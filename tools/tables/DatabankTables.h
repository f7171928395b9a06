#pragma once

#include "draft/SeasonTables.h"
#include "tools/tables/DatabankSeason.h"

#include <QVector>

// A converted season as the values library reads the player tables: the
// same players in the same order with the same figures as the hitter and
// pitcher tables the conversion imports, so that its values are those
// quillomet-draft works out on the imported tables. Each record's key row
// is the row it takes in its table.
class DatabankTables {
public:
    explicit DatabankTables(const DatabankSeason &season);

    const SeasonTables &tables() const { return m_tables; }
    // The player a record of the tables is made from.
    const DatabankPlayer &player(const PlayerKey &key) const;

private:
    SeasonTables m_tables;
    QVector<const DatabankPlayer *> m_hitters;
    QVector<const DatabankPlayer *> m_pitchers;
};
