/*
 * The main window of the draft board: the constructor builds the central player table, the dock
 * panels and the menus, then starts with no draft. setSession is the one place a draft is swapped
 * in or out. It builds each model as a child of the new DraftSession, so the models die with that
 * session, and it wires the session's signals. It also enables the actions that need a draft.
 * draftChanged then refreshes the undo and redo texts, the title and the status summary after
 * every pick, undo or redo. Opening, creating, renaming and deleting go through DraftLoader and
 * DraftFolder, which throw Failure; the handlers catch it and show it in a problem box.
 */
#include "draftday/DraftWindow.h"

#include "draft/DraftFolder.h"
#include "draftday/BoardModels.h"
#include "draftday/CheatSheet.h"
#include "draftday/DraftExport.h"
#include "draftday/DraftLoader.h"
#include "draftday/DraftSession.h"
#include "draftday/NewDraftDialog.h"
#include "draftday/PickBar.h"
#include "draftday/PlayerFilter.h"
#include "draftday/PlayerPanel.h"
#include "draftday/PlayerTableModel.h"
#include "draftday/ScarcityChart.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The board's position filters, with their keys.
struct Filter {
    // Shown on the button and the View menu entry, and appended to "Filter" for the button's
    // object name.
    const char *text;
    // Empty for the two entries that filter by no single position ("All" and "Hitters").
    std::optional<Position> position;
    PlayerFilter::Side side;
    // Combined with Ctrl for the shortcut, so Ctrl+0 through Ctrl+8.
    Qt::Key key;
};

// The order matters: buildBoard creates one action per entry in this order, and both the triggered
// handler and setSession find an entry by its action's index in m_filters->actions(). The "All"
// entry is the one checked at start, because buildBoard checks the action whose key is Qt::Key_0.
const Filter filters[] = {
    {"All", std::nullopt, PlayerFilter::Side::Everyone, Qt::Key_0},
    {"C", Position::Catcher, PlayerFilter::Side::Everyone, Qt::Key_1},
    {"1B", Position::FirstBase, PlayerFilter::Side::Everyone, Qt::Key_2},
    {"2B", Position::SecondBase, PlayerFilter::Side::Everyone, Qt::Key_3},
    {"3B", Position::ThirdBase, PlayerFilter::Side::Everyone, Qt::Key_4},
    {"SS", Position::Shortstop, PlayerFilter::Side::Everyone, Qt::Key_5},
    {"OF", Position::Outfield, PlayerFilter::Side::Everyone, Qt::Key_6},
    {"Hitters", std::nullopt, PlayerFilter::Side::Hitters, Qt::Key_7},
    {"P", Position::Pitcher, PlayerFilter::Side::Everyone, Qt::Key_8},
};

// QInputDialog sizes itself to its field alone, too narrow for its own title.
void fitTitle(QInputDialog &dialog)
{
    // Sixty average characters wide, keeping the height the dialog asks for.
    dialog.resize(dialog.fontMetrics().averageCharWidth() * 60, dialog.sizeHint().height());
}

// Shared setup for every table: one whole row selected at a time, no editing, and fixed rows the
// font's height plus 6 pixels tall.
QTableView *newTable(const QString &name, const QString &accessibleName, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setObjectName(name);
    view->setAccessibleName(accessibleName);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

// A small table whose columns fit their texts after every change.
void fitColumns(QTableView *view)
{
    // ResizeToContents recomputes the widths whenever the model changes, and the last column
    // stretches to fill the rest of the dock.
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setStretchLastSection(true);
}

// A default-constructed QSettings, so it uses the organisation and application names set on the
// application object.
QSettings settings() { return QSettings(); }

}

DraftWindow::DraftWindow(QWidget *parent)
    : QMainWindow(parent), m_search(new QLineEdit(this)), m_playerView(newTable("PlayerTable", "Players", this)),
      m_pickBar(new PickBar(this)), m_teamsView(newTable("TeamsTable", "Teams", this)),
      m_rosterTeam(new QComboBox(this)), m_rosterView(newTable("RosterTable", "Roster", this)),
      m_standingsView(newTable("StandingsTable", "Standings", this)),
      m_logView(newTable("PickLog", "Pick log, newest first", this)), m_chart(new ScarcityChart(this)),
      m_playerPanel(new PlayerPanel(this)), m_summary(new QLabel(this))
{
    setObjectName("DraftWindow");
    // buildBoard must run before buildMenus, which puts m_filters and m_showTaken into the View
    // menu. buildDocks must also run first, since it creates m_viewMenu.
    buildBoard();
    buildDocks();
    buildMenus();
    m_summary->setObjectName("DraftSummary");
    m_summary->setAccessibleName(QStringLiteral("Money left and inflation"));
    statusBar()->addPermanentWidget(m_summary);
    // Starts with no draft: the draft actions are disabled, and draftChanged shows the "No draft
    // open" title and summary.
    setSession(nullptr);
    // Last, because restoreState matches the docks by the object names buildDocks gives them.
    restoreLayout();
}

DraftWindow::~DraftWindow() = default;

void DraftWindow::buildBoard()
{
    m_search->setObjectName("SearchBox");
    m_search->setAccessibleName(QStringLiteral("Find a player by name"));
    m_search->setPlaceholderText(QStringLiteral("Find a player (Ctrl+F): part of a last or first name, then Enter"));
    m_search->setClearButtonEnabled(true);
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(m_search, 1);
    // A QActionGroup is exclusive by default, so checking one filter unchecks the one before.
    m_filters = new QActionGroup(this);
    for (const Filter &filter : filters) {
        auto *action = new QAction(QString::fromLatin1(filter.text), m_filters);
        action->setCheckable(true);
        action->setShortcut(QKeySequence(Qt::CTRL | filter.key));
        action->setToolTip(
            QStringLiteral("%1 (%2)").arg(action->text(), action->shortcut().toString(QKeySequence::NativeText)));
        action->setChecked(filter.key == Qt::Key_0);
        auto *button = new QToolButton(this);
        button->setDefaultAction(action);
        // For example "FilterC" or "Filter1B".
        button->setObjectName(QStringLiteral("Filter") + action->text());
        button->setAccessibleName(QStringLiteral("Show %1").arg(action->text()));
        filterRow->addWidget(button);
    }
    m_showTaken = new QAction(QStringLiteral("Taken too"), this);
    m_showTaken->setCheckable(true);
    m_showTaken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    auto *takenButton = new QToolButton(this);
    takenButton->setDefaultAction(m_showTaken);
    takenButton->setObjectName("FilterTaken");
    takenButton->setAccessibleName(QStringLiteral("Show the players taken too"));
    filterRow->addWidget(takenButton);

    m_playerView->setSortingEnabled(true);
    m_playerView->setWordWrap(false);
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->addLayout(filterRow);
    layout->addWidget(m_playerView, 1);
    layout->addWidget(m_pickBar);
    setCentralWidget(central);

    // With no draft open there is no proxy, so the search box, the filters and "Taken too" only
    // keep their state. setSession applies that state when it builds the next proxy.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_filter)
            m_filter->setSearchText(text);
    });
    connect(m_search, &QLineEdit::returnPressed, this, &DraftWindow::searchEntered);
    connect(m_filters, &QActionGroup::triggered, this, [this](QAction *action) {
        // This lookup depends on the actions keeping the order of the filters array.
        const Filter &filter = filters[m_filters->actions().indexOf(action)];
        if (m_filter)
            m_filter->setPosition(filter.position, filter.side);
    });
    connect(m_showTaken, &QAction::toggled, this, [this](bool on) {
        if (m_filter)
            m_filter->setShowTaken(on);
    });
    // The pick bar asks; recordPick builds the pick and hands it to the session.
    connect(m_pickBar, &PickBar::recordRequested, this, &DraftWindow::recordPick);
}

void DraftWindow::buildDocks()
{
    m_rosterTeam->setObjectName("RosterTeam");
    m_rosterTeam->setAccessibleName(QStringLiteral("Team whose roster is shown"));
    auto *roster = new QWidget(this);
    auto *rosterLayout = new QVBoxLayout(roster);
    rosterLayout->setContentsMargins(0, 0, 0, 0);
    rosterLayout->addWidget(m_rosterTeam);
    rosterLayout->addWidget(m_rosterView);
    for (QTableView *view : {m_teamsView, m_rosterView, m_standingsView, m_logView})
        fitColumns(view);
    m_viewMenu = new QMenu(QStringLiteral("&View"), this);

    struct Panel {
        QWidget *widget;
        const char *title;
        const char *name;
        Qt::DockWidgetArea area;
        Qt::Key key;
    };
    // Each entry becomes a dock. Its object name is what saveState and restoreState store, and
    // restoreLayout finds "TeamsDock" by it. Its key gives a Ctrl+Shift shortcut.
    const Panel panels[] = {
        {m_teamsView, "Teams", "TeamsDock", Qt::RightDockWidgetArea, Qt::Key_M},
        {roster, "Roster", "RosterDock", Qt::RightDockWidgetArea, Qt::Key_R},
        {m_standingsView, "Standings", "StandingsDock", Qt::BottomDockWidgetArea, Qt::Key_S},
        {m_logView, "Pick log", "PickLogDock", Qt::BottomDockWidgetArea, Qt::Key_L},
        {m_chart, "Positional scarcity", "ScarcityDock", Qt::LeftDockWidgetArea, Qt::Key_C},
        {m_playerPanel, "Player", "PlayerDock", Qt::LeftDockWidgetArea, Qt::Key_I},
    };
    for (const Panel &panel : panels) {
        auto *dock = new QDockWidget(QString::fromLatin1(panel.title), this);
        dock->setObjectName(QString::fromLatin1(panel.name));
        dock->setWidget(panel.widget);
        dock->setAccessibleName(dock->windowTitle());
        addDockWidget(panel.area, dock);
        // The dock's own show/hide action goes into the View menu, so a closed panel can be
        // brought back.
        QAction *toggle = dock->toggleViewAction();
        toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | panel.key));
        m_viewMenu->addAction(toggle);
    }
    m_chart->setMinimumSize(300, 220);
    m_teamsView->setMinimumWidth(fontMetrics().averageCharWidth() * 44);
    // Clicking any cell of a team's row shows that team's roster. teamChosen also moves the combo
    // box to match.
    connect(m_teamsView, &QTableView::clicked, this, [this](const QModelIndex &index) { teamChosen(index.row()); });
    // Clearing the combo box emits -1 here, and teamChosen ignores it.
    connect(m_rosterTeam, &QComboBox::currentIndexChanged, this, &DraftWindow::teamChosen);
}

// Shadows QWidget::addAction inside this class. Each handler runs under connectGuarded with
// problemReport, so a Failure it throws ends in the problem box and not past the event loop.
QAction *DraftWindow::addAction(QMenu *menu, const QString &text, const QKeySequence &shortcut,
                                void (DraftWindow::*handler)())
{
    QAction *action = menu->addAction(text);
    action->setShortcut(shortcut);
    connectGuarded(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); }, problemReport());
    return action;
}

// Actions collected in m_draftActions are enabled only while a draft is open. New, Open, Quit and
// About are always on, and Undo and Redo follow the undo stack.
void DraftWindow::buildMenus()
{
    QMenu *draft = menuBar()->addMenu(QStringLiteral("&Draft"));
    addAction(draft, QStringLiteral("&New…"), QKeySequence::New, &DraftWindow::newDraft);
    addAction(draft, QStringLiteral("&Open…"), QKeySequence::Open, &DraftWindow::chooseDraft);
    m_draftActions << addAction(draft, QStringLiteral("&Rename…"), QKeySequence(Qt::Key_F2),
                                &DraftWindow::renameDraft);
    m_draftActions << addAction(draft, QStringLiteral("&Delete…"),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), &DraftWindow::deleteDraft);
    draft->addSeparator();
    m_draftActions << addAction(draft, QStringLiteral("&Export as CSV…"), QKeySequence(Qt::CTRL | Qt::Key_E),
                                &DraftWindow::exportDraft);
    m_draftActions << addAction(draft, QStringLiteral("&Print cheat sheet…"), QKeySequence::Print,
                                &DraftWindow::printCheatSheet);
    m_draftActions << addAction(draft, QStringLiteral("Save cheat sheet as P&DF…"),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), &DraftWindow::saveCheatSheet);
    draft->addSeparator();
    QAction *quit = draft->addAction(QStringLiteral("&Quit"));
    quit->setShortcut(QKeySequence::Quit);
    // Closing goes through closeEvent, which saves the layout.
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    m_undo = addAction(edit, QStringLiteral("&Undo"), QKeySequence::Undo, &DraftWindow::undo);
    m_redo =
        addAction(edit, QStringLiteral("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &DraftWindow::redo);
    edit->addSeparator();
    m_draftActions << addAction(edit, QStringLiteral("&Find player"), QKeySequence::Find, &DraftWindow::findPlayer);
    QAction *record = edit->addAction(QStringLiteral("Record &pick"));
    record->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    // Clicks the pick bar's button found by its object name, so the shortcut takes exactly the
    // path a mouse click does.
    connect(record, &QAction::triggered, m_pickBar,
            [this] { m_pickBar->findChild<QAbstractButton *>("RecordButton")->click(); });
    m_draftActions << record;

    menuBar()->addMenu(m_viewMenu);
    m_viewMenu->addSeparator();
    for (QAction *filter : m_filters->actions())
        m_viewMenu->addAction(filter);
    m_viewMenu->addAction(m_showTaken);
    // Filters and "Taken too" are draft actions as well: they are disabled with no draft open.
    m_draftActions << m_filters->actions() << m_showTaken;

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    addAction(help, QStringLiteral("&About Draft Day"), QKeySequence::HelpContents, &DraftWindow::about);
}

// Every model is parented to the new session s, and the views get them before the old session is
// destroyed at the move below. The views therefore never point at a destroyed model. With no new
// session, the old models die with the old session, and each view drops its deleted model and
// shows nothing.
void DraftWindow::setSession(std::unique_ptr<DraftSession> session)
{
    DraftSession *s = session.get();
    // These belong to the old session and would dangle once it is destroyed.
    m_players = nullptr;
    m_filter = nullptr;
    if (s) {
        m_players = new PlayerTableModel(*s, s);
        m_filter = new PlayerFilter(*s, s);
        m_filter->setSourceModel(m_players);
        m_playerView->setModel(m_filter);
        m_teamsView->setModel(new TeamsModel(*s, s));
        auto *roster = new RosterModel(*s, s);
        m_rosterView->setModel(roster);
        m_standingsView->setModel(new StandingsModel(*s, s));
        m_logView->setModel(new PickLogModel(*s, s));
        connect(s, &DraftSession::changed, this, &DraftWindow::draftChanged);
        connect(s, &DraftSession::refused, m_pickBar, &PickBar::showRefusal);
        connect(s, &DraftSession::refused, this,
                [this](const QString &reason) { statusBar()->showMessage(reason, 10000); });
        connect(&s->undoStack(), &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
        connect(&s->undoStack(), &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
        // Connected after setModel, because setModel gives the view a new selection model.
        connect(m_playerView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &DraftWindow::currentPlayerChanged);
    }
    // The old session and all its models are destroyed here.
    m_session = std::move(session);
    m_pickBar->setSession(s);
    m_chart->setSession(s);
    m_playerPanel->setSession(s);
    // m_session is already set, so when addItems makes team 0 current, teamChosen(0) passes its
    // guard and points the roster at the first team.
    m_rosterTeam->clear();
    if (s) {
        m_rosterTeam->addItems(s->draft().setup().teams);
        // One width per column, counted in average characters, plus 12 pixels of padding.
        const int widths[PlayerTableModel::ColumnCount] = {22, 9, 7, 7, 7, 4, 5, 3, 3, 4, 3, 5, 3, 3, 4, 5, 5, 10};
        for (int column = 0; column < PlayerTableModel::ColumnCount; ++column)
            m_playerView->setColumnWidth(column, m_playerView->fontMetrics().averageCharWidth() * widths[column] + 12);
        // Starts with the highest values at the top.
        m_playerView->sortByColumn(PlayerTableModel::Dollars, Qt::DescendingOrder);
        // A snake draft spends no money: no prices of the day, budgets or bids.
        const bool auction = s->draft().setup().isAuction();
        m_playerView->setColumnHidden(PlayerTableModel::Today, !auction);
        for (int moneyColumn : {1, 2})
            m_teamsView->setColumnHidden(moneyColumn, !auction);
        // The new proxy starts with what the search box, "Taken too" and the checked filter
        // already show.
        m_filter->setSearchText(m_search->text());
        m_filter->setShowTaken(m_showTaken->isChecked());
        const Filter &filter = filters[m_filters->actions().indexOf(m_filters->checkedAction())];
        m_filter->setPosition(filter.position, filter.side);
    }
    for (QAction *action : m_draftActions)
        action->setEnabled(s != nullptr);
    // Refreshes the undo and redo texts, the title and the summary for the new state, or for no
    // draft.
    draftChanged();
}

// If DraftLoader::open throws, setSession never runs and the draft already open stays open. On
// success, a read-only journal and players missing from the tables are collected into one message
// box. The name is saved for openLastDraft, and the keyboard goes to the search box.
bool DraftWindow::openDraft(const QString &name)
{
    try {
        setSession(std::make_unique<DraftSession>(name, DraftLoader::open(name)));
    } catch (const Failure &failure) {
        showProblem(failure.text());
        return false;
    }
    const Draft &draft = m_session->draft();
    QStringList notes;
    if (draft.journal().isReadOnly())
        notes << QStringLiteral("The draft \"%1\" is open read-only: %2.").arg(name, draft.journal().readOnlyReason());
    if (!draft.missingPlayers().isEmpty())
        notes << QStringLiteral("The tables no longer hold these players; their picks are kept:\n%1")
                     .arg(draft.missingPlayers().join('\n'));
    if (!notes.isEmpty())
        showProblem(notes.join(QStringLiteral("\n\n")));
    settings().setValue("lastDraft", name);
    findPlayer();
    return true;
}

// Creation and opening each report their own failure, so a draft that is created but fails to open
// is still in the folder.
bool DraftWindow::createDraft(const QString &name, const DraftSetup &setup)
{
    try {
        DraftLoader::create(name, setup);
    } catch (const Failure &failure) {
        showProblem(failure.text());
        return false;
    }
    return openDraft(name);
}

// Not reached through a menu action, so it uses its own guard. A Failure from listing the folder
// also ends in the problem box.
void DraftWindow::openLastDraft()
{
    runGuarded(
        [this] {
            const QStringList names = DraftFolder::names();
            const QString last = settings().value("lastDraft").toString();
            if (names.contains(last))
                openDraft(last);
            else if (!names.isEmpty())
                chooseDraft();
            else
                newDraft();
        },
        problemReport());
}

void DraftWindow::findPlayer()
{
    m_search->setFocus(Qt::ShortcutFocusReason);
    m_search->selectAll();
}

// Enter in the search box takes the top row of the filtered, sorted list and moves the pick bar to
// its entry. With no draft or no matching row, nothing happens.
void DraftWindow::searchEntered()
{
    if (!m_filter || m_filter->rowCount() == 0)
        return;
    m_playerView->setCurrentIndex(m_filter->index(0, 0));
    m_pickBar->beginEntry();
}

// The current row is a row of the proxy; playerAt turns it into the player's index. With no
// current row, -1 clears the pick bar and the player panel.
void DraftWindow::currentPlayerChanged()
{
    const QModelIndex current = m_playerView->currentIndex();
    const int player = current.isValid() ? m_filter->playerAt(current.row()) : -1;
    m_pickBar->setPlayer(player);
    m_playerPanel->showPlayer(player);
}

// On refusal, the session's refused signal has already put the reason in the pick bar and the
// status bar, so this just returns. On success, the new pick is the last one: after the third
// pick, describe gets index 2.
void DraftWindow::recordPick(int player, int team, Cents price, bool keeper)
{
    const Draft &draft = m_session->draft();
    if (!m_session->pick(draft.pickOf(player, team, price, keeper)))
        return;
    m_pickBar->showDone(draft.describe(int(draft.state().picks().size()) - 1));
    // The next pick starts from a search: no player is chosen until then.
    m_playerView->setCurrentIndex(QModelIndex());
    // Clearing the text also clears the proxy's search through textChanged.
    m_search->clear();
    findPlayer();
}

// After an undo, the undone command is the stack's next redo, so its text is redoText. redo below
// mirrors this with undoText.
void DraftWindow::undo()
{
    if (m_session && m_session->undo())
        m_pickBar->showDone(QStringLiteral("Undone: ") + m_session->undoStack().redoText());
}

void DraftWindow::redo()
{
    if (m_session && m_session->redo())
        m_pickBar->showDone(QStringLiteral("Redone: ") + m_session->undoStack().undoText());
}

// Also the slot for DraftSession::changed; it ignores the team argument.
void DraftWindow::draftChanged()
{
    const DraftSession *s = m_session.get();
    m_undo->setEnabled(s && s->undoStack().canUndo());
    m_redo->setEnabled(s && s->undoStack().canRedo());
    // For example "&Undo " followed by the text of the command on top of the stack.
    m_undo->setText(s && s->undoStack().canUndo() ? QStringLiteral("&Undo ") + s->undoStack().undoText()
                                                  : QStringLiteral("&Undo"));
    m_redo->setText(s && s->undoStack().canRedo() ? QStringLiteral("&Redo ") + s->undoStack().redoText()
                                                  : QStringLiteral("&Redo"));
    if (!s) {
        setWindowTitle(QStringLiteral("Quillomet Draft Day"));
        m_summary->setText(QStringLiteral("No draft open: Draft ▸ New (Ctrl+N) or Open (Ctrl+O)"));
        return;
    }
    const Draft &draft = s->draft();
    const DraftState &state = draft.state();
    setWindowTitle(QStringLiteral("%1%2 – Quillomet Draft Day")
                       .arg(s->name(), draft.journal().isReadOnly() ? QStringLiteral(" (read-only)") : QString()));
    // For a snake draft, the round and pick come from nextTurn. With 12 teams, nextTurn 25 gives
    // round 25/12+1 = 3, pick 25%12+1 = 2. When no team is on the clock (teamOnTheClock below
    // zero), that part is left out.
    QString summary = QStringLiteral("%1 picks").arg(state.picks().size());
    if (draft.setup().isAuction())
        summary += QStringLiteral(" · money left %1 · value left %2 · inflation %3")
                       .arg(dollarText(state.moneyLeft()), dollarText(state.valueLeft()))
                       .arg(state.inflation(), 0, 'f', 3);
    else if (state.teamOnTheClock() >= 0)
        summary += QStringLiteral(" · round %1, pick %2: %3 on the clock")
                       .arg(state.nextTurn() / draft.setup().teams.size() + 1)
                       .arg(state.nextTurn() % draft.setup().teams.size() + 1)
                       .arg(draft.setup().teams[state.teamOnTheClock()]);
    if (state.isComplete())
        summary += QStringLiteral(" · every roster is full");
    m_summary->setText(summary);
}

// Reached from the combo box and from a teams-table click. Setting the combo box re-enters this
// method through currentIndexChanged with the same team. That inner call finds the combo already
// there, so the recursion stops after one level. The cast holds because setSession always puts a
// RosterModel in the roster view.
void DraftWindow::teamChosen(int team)
{
    if (!m_session || team < 0)
        return;
    if (m_rosterTeam->currentIndex() != team)
        m_rosterTeam->setCurrentIndex(team);
    static_cast<RosterModel *>(m_rosterView->model())->setTeam(team);
}

// The dialog checks its own fields before it accepts; createDraft reports what goes wrong after
// that.
void DraftWindow::newDraft()
{
    NewDraftDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        createDraft(dialog.name(), dialog.setup());
}

// The list cannot be edited, so only existing drafts can be chosen. The open draft, if any, is
// preselected.
void DraftWindow::chooseDraft()
{
    const QStringList names = DraftFolder::names();
    if (names.isEmpty()) {
        showProblem(
            QStringLiteral("There are no drafts yet in %1; make one with Draft ▸ New.").arg(DraftFolder::path()));
        return;
    }
    QInputDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Open Draft"));
    dialog.setLabelText(QStringLiteral("Draft:"));
    dialog.setComboBoxItems(names);
    dialog.setComboBoxEditable(false);
    if (m_session)
        dialog.setTextValue(m_session->name());
    fitTitle(dialog);
    if (dialog.exec() == QDialog::Accepted)
        openDraft(dialog.textValue());
}

// A draft action, so a session is always open here. If the rename fails, the old name is reopened.
// If a reopen fails, openDraft shows that too and the window stays with no draft.
void DraftWindow::renameDraft()
{
    const QString name = m_session->name();
    QInputDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Rename Draft"));
    dialog.setLabelText(QStringLiteral("New name:"));
    dialog.setTextValue(name);
    fitTitle(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString newName = dialog.textValue().trimmed();
    if (newName == name)
        return;
    // The draft is closed while its file is renamed: a draft open here is locked.
    setSession(nullptr);
    try {
        DraftFolder::rename(name, newName);
    } catch (const Failure &failure) {
        showProblem(failure.text());
        openDraft(name);
        return;
    }
    openDraft(newName);
}

// After a successful delete the window is left with no draft. A failed delete reopens the draft
// that was there.
void DraftWindow::deleteDraft()
{
    const QString name = m_session->name();
    if (QMessageBox::question(this, QStringLiteral("Delete Draft"),
                              QStringLiteral("Delete the draft \"%1\" and all its picks?").arg(name))
        != QMessageBox::Yes)
        return;
    setSession(nullptr);
    try {
        DraftFolder::remove(name);
    } catch (const Failure &failure) {
        showProblem(failure.text());
        openDraft(name);
    }
}

// Writes the picks file, then the standings file next to it. QSaveFile replaces a file only at
// commit. If the first file fails, the second is not attempted; if the second fails, the first is
// already written.
void DraftWindow::exportDraft()
{
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Export Draft"), m_session->name() + ".csv",
                                                      QStringLiteral("CSV files (*.csv)"));
    if (file.isEmpty())
        return;
    const Draft &draft = m_session->draft();
    for (const auto &[path, text] : {std::pair{file, DraftExport::picks(draft)},
                                     std::pair{DraftExport::standingsFileOf(file), DraftExport::standings(draft)}}) {
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit()) {
            showProblem(QStringLiteral("Cannot write file %1: %2").arg(path, out.errorString()));
            return;
        }
    }
    statusBar()->showMessage(QStringLiteral("Wrote %1 and %2").arg(file, DraftExport::standingsFileOf(file)), 10000);
}

void DraftWindow::printCheatSheet()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        CheatSheet::print(m_session->draft(), printer);
}

void DraftWindow::saveCheatSheet()
{
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Save Cheat Sheet"),
                                                      m_session->name() + ".pdf", QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty())
        return;
    // A high-resolution printer writing straight to the chosen PDF file, with no print dialog.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    CheatSheet::print(m_session->draft(), printer);
    statusBar()->showMessage(QStringLiteral("Wrote %1").arg(file), 10000);
}

void DraftWindow::about()
{
    // The version shown is QCoreApplication::applicationVersion.
    QMessageBox::about(this, QStringLiteral("About Draft Day"),
                       QStringLiteral("<b>Quillomet Draft Day</b> %1<p>Runs an auction or a snake draft on the 1998 "
                                      "projections and dollars of your league. Every pick is on the disk the moment "
                                      "it is made.</p><p>See <i>man quillomet-draft</i>.</p>")
                           .arg(QCoreApplication::applicationVersion()));
}

// A message that leaves the board in reach: the keyboard stays where it was.
void DraftWindow::showProblem(const QString &text)
{
    // open() shows the box window-modal and returns at once, without a nested event loop, so the
    // caller goes on. WA_DeleteOnClose frees the box when it is dismissed.
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Draft Day"), text, QMessageBox::Ok, this);
    box->setObjectName("ProblemBox");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

FailureReport DraftWindow::problemReport()
{
    // The lambda captures this; it is handed to connectGuarded and runGuarded.
    return [this](const QString &text) { showProblem(text); };
}

void DraftWindow::restoreLayout()
{
    QSettings stored = settings();
    if (!restoreGeometry(stored.value("geometry").toByteArray()))
        resize(QSize(1280, 800).boundedTo(screen()->availableGeometry().size() * 0.95));
    if (restoreState(stored.value("windowState").toByteArray()))
        return;
    // At first: wide enough for the teams' money, slots and places.
    resizeDocks({findChild<QDockWidget *>("TeamsDock")}, {fontMetrics().averageCharWidth() * 56}, Qt::Horizontal);
}

void DraftWindow::closeEvent(QCloseEvent *event)
{
    QSettings stored = settings();
    // Stored under the keys restoreLayout reads.
    stored.setValue("geometry", saveGeometry());
    stored.setValue("windowState", saveState());
    QMainWindow::closeEvent(event);
}
