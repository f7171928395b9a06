#pragma once

#include "draft/DraftJournal.h"
#include "draft/DraftState.h"
#include "draft/LeagueValues.h"
#include "draft/PlayerLookup.h"
#include "platform/Failure.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

// A pick, an undo or a redo that was not made, with the reason: a rule of
// the draft, or a draft file that could not be written. Nothing changed.
class PickRefused : public Failure {
public:
    using Failure::Failure;
};

// A draft at work: its file, the values of its league's players and where it
// stands. Every change is checked, then written to the file, and only then
// made here, so that what the draft shows is always what the file holds.
class Draft {
public:
    // Reads the draft's picks back from its file; values are those of the
    // draft's league (LeagueValues::of the tables in use).
    Draft(std::unique_ptr<DraftJournal> journal, LeagueValues values);
    Draft(const Draft &) = delete;
    Draft &operator=(const Draft &) = delete;

    const QString &path() const { return m_journal->path(); }
    const DraftSetup &setup() const { return m_journal->setup(); }
    const LeagueValues &values() const { return m_values; }
    const DraftState &state() const { return m_state; }
    const PlayerLookup &lookup() const { return m_lookup; }
    const DraftJournal &journal() const { return *m_journal; }

    // The picks undone, the next to redo first.
    const QVector<Pick> &undone() const { return m_undone; }
    // The picks whose player the tables no longer hold, as "Last, First
    // (Team), taken by Aces": the picks are kept.
    const QStringList &missingPlayers() const { return m_missing; }

    // A pick made, as the user reads it: "Pick 14: SMITH, JOHN (Mets, OF) to
    // Aces for $12"; a keeper's salary, no price in a snake draft.
    QString describe(int pick) const;

    // A pick of the pool's player by a team (place from 0) for a price (an
    // auction's, or a keeper's salary).
    Pick pickOf(int player, int team, Cents price, bool keeper) const;
    // Each throws PickRefused with the reason when it cannot be made.
    void pick(const Pick &pick);
    void undo();
    void redo();

private:
    std::unique_ptr<DraftJournal> m_journal;
    LeagueValues m_values;
    PlayerLookup m_lookup;
    DraftState m_state;
    QVector<Pick> m_undone;
    QStringList m_missing;
};
