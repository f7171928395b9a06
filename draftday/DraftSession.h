#pragma once

#include "draft/Draft.h"

#include <QObject>
#include <QUndoStack>

#include <memory>

// The draft a window works on, and its undo stack. The draft's file is the
// history: a pick, an undo or a redo is written there first and the stack
// follows it, so the stack's commands only mirror what the file did (they
// hold the texts for the menus and the count of steps to undo and redo).
// When the file refuses, nothing moves and refused() says why.
class DraftSession : public QObject {
    Q_OBJECT

public:
    DraftSession(const QString &name, std::unique_ptr<Draft> draft, QObject *parent = nullptr);

    const QString &name() const { return m_name; }
    const Draft &draft() const { return *m_draft; }
    QUndoStack &undoStack() { return m_stack; }
    const QUndoStack &undoStack() const { return m_stack; }

    // Each true when made; false after refused() with the reason.
    bool pick(const Pick &pick);
    bool undo();
    bool redo();

signals:
    // After every pick, undo or redo, with the team whose roster changed.
    void changed(int team);
    void refused(const QString &reason);

private:
    QString describe(const Pick &pick) const;
    template <class Step>
    bool attempt(Step step);

    QString m_name;
    std::unique_ptr<Draft> m_draft;
    QUndoStack m_stack;
};
