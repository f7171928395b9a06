#pragma once

#include "draft/DraftSetup.h"
#include "platform/Guarded.h"

#include <QMainWindow>

#include <memory>

class BoardModel;
class DraftSession;
class PickBar;
class PlayerFilter;
class PlayerPanel;
class PlayerTableModel;
class QActionGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class RosterModel;
class ScarcityChart;

// Draft Day: the board of one draft. The players to pick from fill the
// middle, with the search box and the position filters over them and the
// pick's team and price under them; the teams, a team's roster, the
// standings, the pick log, the positional scarcity and the selected
// player's seasons are panels (dock widgets) the user arranges. Everything
// follows every pick; every action has a menu entry and a shortcut.
class DraftWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit DraftWindow(QWidget *parent = nullptr);
    ~DraftWindow() override;

    // Each shows what went wrong and returns false when it fails.
    bool openDraft(const QString &name);
    bool createDraft(const QString &name, const DraftSetup &setup);
    // The draft the user had open last time, if it is still there; else the
    // choice of the drafts there are, or a new one when there are none.
    void openLastDraft();

    DraftSession *session() const { return m_session.get(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildBoard();
    void buildDocks();
    void buildMenus();
    QAction *addAction(QMenu *menu, const QString &text, const QKeySequence &shortcut, void (DraftWindow::*handler)());
    void setSession(std::unique_ptr<DraftSession> session);

    void findPlayer();
    void searchEntered();
    void currentPlayerChanged();
    void recordPick(int player, int team, Cents price, bool keeper);
    void undo();
    void redo();
    void draftChanged();
    void teamChosen(int team);

    void newDraft();
    void chooseDraft();
    void renameDraft();
    void deleteDraft();
    void exportDraft();
    void printCheatSheet();
    void saveCheatSheet();
    void about();

    void showProblem(const QString &text);
    // Where a failure that ends a handler goes: the problem box, and the
    // window goes on.
    FailureReport problemReport();
    void restoreLayout();

    std::unique_ptr<DraftSession> m_session;
    PlayerTableModel *m_players = nullptr;
    PlayerFilter *m_filter = nullptr;
    QLineEdit *m_search;
    QTableView *m_playerView;
    PickBar *m_pickBar;
    QTableView *m_teamsView;
    QComboBox *m_rosterTeam;
    QTableView *m_rosterView;
    QTableView *m_standingsView;
    QTableView *m_logView;
    ScarcityChart *m_chart;
    PlayerPanel *m_playerPanel;
    QLabel *m_summary;
    QActionGroup *m_filters;
    QAction *m_showTaken;
    QAction *m_undo;
    QAction *m_redo;
    QList<QAction *> m_draftActions;   // those that need an open draft
    QMenu *m_viewMenu;
};
