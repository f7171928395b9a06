/*
 * Builds the one-row bar where a pick is entered, and turns its fields into a recordRequested
 * signal. setSession fills the team box from the draft's teams, caps the price at the league
 * budget in whole dollars and follows the session's changed signal. setPlayer then fills in the
 * name and suggests a price. An event filter on the team box, its line and the price box makes
 * Enter move from the team to the price, or record the pick. requestRecord resolves the typed team
 * through the setup and then either emits the pick, with the price turned back into cents, or
 * shows a refusal in the message line.
 */
#include "draftday/PickBar.h"

#include "draftday/DraftSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace {

// Makes a label whose & letter moves focus to the buddy, so the Team and Price labels' shortcuts
// reach their boxes.
QLabel *buddyLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// True only for a key press of Return or the keypad's Enter; key releases and every other event
// give false.
bool isEnter(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}

PickBar::PickBar(QWidget *parent)
    : QWidget(parent), m_playerName(new QLabel(this)), m_team(new QComboBox(this)), m_price(new QSpinBox(this)),
      m_keeper(new QCheckBox(QStringLiteral("&Keeper"), this)),
      m_record(new QPushButton(QStringLiteral("&Record pick"), this)), m_message(new QLabel(this))
{
    m_playerName->setObjectName("PlayerName");
    m_team->setObjectName("TeamBox");
    m_price->setObjectName("PriceBox");
    m_keeper->setObjectName("KeeperBox");
    m_record->setObjectName("RecordButton");
    m_message->setObjectName("PickMessage");
    m_playerName->setAccessibleName(QStringLiteral("Player to pick"));
    m_team->setAccessibleName(QStringLiteral("Team"));
    m_price->setAccessibleName(QStringLiteral("Price"));
    m_keeper->setAccessibleName(QStringLiteral("Keeper, entered before the draft"));
    m_record->setAccessibleName(QStringLiteral("Record pick"));
    m_message->setAccessibleName(QStringLiteral("What became of the last pick"));
    m_price->setPrefix(QStringLiteral("$"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_playerName->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Xxxxxxxxxxxx, Xxxxxxxxx (Xxxxxxx)")));

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Player:"), this), 0, 0);
    layout->addWidget(m_playerName, 0, 1);
    layout->addWidget(buddyLabel(QStringLiteral("&Team:"), m_team, this), 0, 2);
    layout->addWidget(m_team, 0, 3);
    layout->addWidget(buddyLabel(QStringLiteral("Pri&ce:"), m_price, this), 0, 4);
    layout->addWidget(m_price, 0, 5);
    layout->addWidget(m_keeper, 0, 6);
    layout->addWidget(m_record, 0, 7);
    layout->addWidget(m_message, 1, 0, 1, 8);
    layout->setColumnStretch(1, 1);

    // Typed: a team's name (completed as it is typed) or its number from 1.
    m_team->setEditable(true);
    // NoInsert keeps typed text out of the item list, so the box holds only the session's teams
    // and an unknown name reaches teamOf exactly as typed.
    m_team->setInsertPolicy(QComboBox::NoInsert);
    // Keys reach the box itself, which hands them to its line (a test may type into the line).
    m_team->installEventFilter(this);
    m_team->lineEdit()->installEventFilter(this);
    // The price box is filtered too, so Enter typed there records the pick (see eventFilter).
    m_price->installEventFilter(this);
    connect(m_record, &QPushButton::clicked, this, &PickBar::requestRecord);
    connect(m_keeper, &QCheckBox::toggled, this, &PickBar::enablePrice);
    // Starts with no session: the bar is disabled and the name label shows the find prompt.
    setSession(nullptr);
}

void PickBar::setSession(DraftSession *session)
{
    m_session = session;
    // Clearing before refilling means a new session replaces the old team list rather than adding
    // to it.
    m_team->clear();
    setEnabled(session != nullptr);
    m_message->clear();
    if (!session) {
        setPlayer(-1);
        return;
    }
    const Draft &draft = session->draft();
    m_team->addItems(draft.setup().teams);
    // The budget is in cents and the box in whole dollars, divided with truncation: a budget of
    // 26000 cents allows $0 to $260.
    m_price->setRange(0, int(draft.setup().league.budget / 100));
    enablePrice();
    connect(session, &DraftSession::changed, this, &PickBar::draftChanged);
    // Runs once now, so the keeper box and the team on the clock match a draft that is already
    // under way.
    draftChanged();
    setPlayer(-1);
}

void PickBar::setPlayer(int player)
{
    m_player = player;
    // With no session or no player the record button is disabled and the name label prompts a
    // search.
    if (!m_session || player < 0) {
        m_playerName->setText(QStringLiteral("(find a player: Ctrl+F)"));
        m_record->setEnabled(false);
        return;
    }
    const Draft &draft = m_session->draft();
    const PlayerKey &key = draft.values().players[player].key;
    m_playerName->setText(QStringLiteral("%1, %2 (%3)").arg(key.lastName, key.firstName, key.team));
    m_record->setEnabled(true);
    const Cents price = draft.state().priceToday(player);
    // In an auction the suggestion is today's price rounded to whole dollars, but never below the
    // minimum bid. For example, 1249 cents gives $12, and 30 cents rounds to $0 and is raised to a
    // $1 minimum. A snake draft suggests $0.
    m_price->setValue(draft.setup().isAuction()
                          ? std::max(int(draft.setup().league.minimumBid / 100), int(std::lround(double(price) / 100)))
                          : 0);
}

// A snake draft has no prices but for a keeper's salary.
void PickBar::enablePrice()
{
    // Also runs on each toggle of the keeper box; with no session the price stays disabled.
    m_price->setEnabled(m_session && (m_session->draft().setup().isAuction() || m_keeper->isChecked()));
}

void PickBar::draftChanged()
{
    const DraftState &state = m_session->draft().state();
    // Keepers are entered only before the first pick; once the draft has started the box is
    // disabled and unchecked, so no later pick goes out as a keeper.
    m_keeper->setEnabled(!state.draftStarted());
    if (state.draftStarted())
        m_keeper->setChecked(false);
    // In a snake draft the team on the clock is the one to pick.
    if (!m_session->draft().setup().isAuction() && state.teamOnTheClock() >= 0)
        m_team->setCurrentIndex(state.teamOnTheClock());
}

void PickBar::beginEntry()
{
    m_team->setFocus(Qt::ShortcutFocusReason);
    // Selecting the whole text lets the next typing replace the previous team instead of appending
    // to it.
    m_team->lineEdit()->selectAll();
}

bool PickBar::eventFilter(QObject *watched, QEvent *event)
{
    // Anything but Enter gets the default handling; Enter is always consumed below, so the watched
    // widget never sees it.
    if (!isEnter(event))
        return QWidget::eventFilter(watched, event);
    // From the team box, Enter moves to the price only while the price is in use. From the price
    // box, or when the price is disabled (a snake pick that is not a keeper), Enter records.
    if ((watched == m_team || watched == m_team->lineEdit()) && m_price->isEnabled()) {
        m_price->setFocus(Qt::TabFocusReason);
        m_price->selectAll();
    } else {
        // interpretText commits digits that were typed but not yet parsed, so the value read by
        // requestRecord is the one on screen.
        m_price->interpretText();
        requestRecord();
    }
    return true;
}

void PickBar::requestRecord()
{
    if (!m_session || m_player < 0)
        return;
    const DraftSetup &setup = m_session->draft().setup();
    // teamOf takes the text as typed, a name or a number from 1; a negative result means no team
    // matched.
    const int team = setup.teamOf(m_team->currentText());
    if (team < 0) {
        const QString reason = setup.unknownTeam(m_team->currentText());
        // Upper-cases the reason's first letter and ends it with a period, so the reason reads as
        // a sentence after the "Not recorded: " prefix.
        showRefusal(reason.left(1).toUpper() + reason.mid(1) + '.');
        return;
    }
    // The box holds whole dollars, and the signal carries cents: $12 goes out as 1200.
    emit recordRequested(m_player, team, Cents(m_price->value()) * 100, m_keeper->isChecked());
}

void PickBar::showMessage(const QString &text, bool refusal)
{
    // A refusal is shown in bold red; any other message resets the style sheet, so an earlier
    // refusal's colour does not carry over.
    m_message->setStyleSheet(refusal ? QStringLiteral("color: #b00020; font-weight: bold") : QString());
    m_message->setText(text);
}

void PickBar::showRefusal(const QString &reason) { showMessage(QStringLiteral("Not recorded: ") + reason, true); }

void PickBar::showDone(const QString &text) { showMessage(text, false); }
