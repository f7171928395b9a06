#pragma once

#include "draft/Draft.h"
#include "draft/LeagueValues.h"

#include <QTemporaryDir>

#include <memory>

// The demo season's values for a league, read once per league.
LeagueValues demoValues(const LeagueSettings &league = {});
// The demo season's tables folder.
QString demoTables();

// A data folder of its own ($XDG_DATA_HOME) while it lives, so that drafts
// made in a test land in drafts/ there.
class TestDataHome {
public:
    TestDataHome();
    ~TestDataHome();
    QString path() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// A new draft of the demo season in the test's data folder.
std::unique_ptr<Draft> newDemoDraft(const QString &name, DraftKind kind = DraftKind::Auction,
                                    const LeagueSettings &league = {});
std::unique_ptr<Draft> openDemoDraft(const QString &name);

// The pool's players best first, for picking down the board.
QVector<int> bestFirst(const Draft &draft);

// Checks the arithmetic of the day against its definition, worked out anew
// from the picks: money left, max bids, inflation, and standings points
// that add up to teams × (teams + 1) / 2 in every category. The failure
// text when one does not hold; empty otherwise.
QString checkInvariants(const Draft &draft);
