#pragma once

#include "draft/LeagueSettings.h"

#include <QVector>

// Auction dollars from values above replacement, for one side of the pool
// (hitters or pitchers): each drafted player gets the minimum bid, and the
// rest of the side's money is shared in proportion to value above
// replacement. Players not drafted are priced at the same rate, and so fall
// to the minimum or below.
struct DollarShare {
    struct Entry {
        double aboveReplacement = 0;
        bool drafted = false;
    };

    // The dollars of each entry, in cents. The drafted entries' dollars add
    // up to the money exactly: each is rounded down to the cent, and the
    // cents left over go to the largest fractions.
    static QVector<Cents> share(const QVector<Entry> &entries, Cents money, Cents minimumBid);
};
