/*
 * Wraps an open draft for the window. Each change goes to the Draft first; only if it succeeds
 * does the QUndoStack move to match and changed fire with the team concerned. The stack holds one
 * do-nothing step per pick, so it mirrors the draft's history for display while the Draft keeps
 * the real state. A PickRefused becomes the refused signal instead of an exception.
 */
#include "draftday/DraftSession.h"

namespace {

// A step of the draft's history, as the stack shows it.
class PickStep : public QUndoCommand {
public:
    explicit PickStep(const QString &text) : QUndoCommand(text) {}
    // Does nothing: the Draft has already applied the change by the time the stack moves.
    void undo() override {}
    void redo() override {}
};

}

DraftSession::DraftSession(const QString &name, std::unique_ptr<Draft> draft, QObject *parent)
    : QObject(parent), m_name(name), m_draft(std::move(draft))
{
    // The history read back from the file: done picks, then undone ones to redo.
    for (const Pick &pick : m_draft->state().picks())
        m_stack.push(new PickStep(describe(pick)));
    for (const Pick &pick : m_draft->undone())
        m_stack.push(new PickStep(describe(pick)));
    // The undone picks were pushed as steps too, and setting the index to the done count leaves
    // them as redoable. Example: 4 done and 2 undone give 6 steps at index 4.
    m_stack.setIndex(int(m_draft->state().picks().size()));
}

QString DraftSession::describe(const Pick &pick) const
{
    // Only a positive price is shown, so snake picks read without one.
    const QString price = pick.price > 0 ? QStringLiteral(" for %1").arg(dollarText(pick.price)) : QString();
    return QStringLiteral("%1 %2 to %3%4")
        .arg(pick.keeper ? QStringLiteral("keeper") : QStringLiteral("pick"), pick.playerName(),
             m_draft->setup().teams[pick.team], price);
}

// Only PickRefused is caught; any other exception passes on to the caller.
template <class Step>
bool DraftSession::attempt(Step step)
{
    try {
        step();
        return true;
    } catch (const PickRefused &refusal) {
        emit refused(refusal.text());
        return false;
    }
}

bool DraftSession::pick(const Pick &pick)
{
    if (!attempt([&] { m_draft->pick(pick); }))
        return false;
    // QUndoStack::push drops the steps above the current index, which are the undone ones.
    m_stack.push(new PickStep(describe(pick)));
    emit changed(pick.team);
    return true;
}

bool DraftSession::undo()
{
    if (!attempt([&] { m_draft->undo(); }))
        return false;
    m_stack.undo();
    // The pick just undone is the first of undone(); the pick just redone is the last done one.
    emit changed(m_draft->undone().first().team);
    return true;
}

bool DraftSession::redo()
{
    if (!attempt([&] { m_draft->redo(); }))
        return false;
    m_stack.redo();
    emit changed(m_draft->state().picks().last().team);
    return true;
}
