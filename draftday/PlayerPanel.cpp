/*
 * Shows the selected player as an HTML page: his name, club, positions, base and current dollars
 * and who took him, then his seasons table and outlook read through a PlayerSeasons::Reader.
 * setSession builds that reader from the user's table files and hooks the page to redraw on every
 * session change. showPlayer rebuilds the whole page each time. A failure to open the tables or to
 * read a player is shown as text in the panel.
 */
#include "draftday/PlayerPanel.h"

#include "draftday/DraftSession.h"
#include "draft/SeasonTables.h"
#include "platform/db/UserTables.h"

PlayerPanel::PlayerPanel(QWidget *parent) : QTextBrowser(parent)
{
    setAccessibleName(QStringLiteral("The selected player's seasons and outlook"));
    // Links are not followed, so clicking one never replaces the page.
    setOpenLinks(false);
}

PlayerPanel::~PlayerPanel() = default;

void PlayerPanel::setSession(DraftSession *session)
{
    m_session = session;
    m_reader.reset();
    m_player = -1;
    clear();
    if (!session)
        return;
    // Redraws whichever player is shown on every change, so today's price and the taken-by line
    // stay current.
    connect(session, &DraftSession::changed, this, [this] { showPlayer(m_player); });
    try {
        const auto files = SeasonTableFiles::of(UserTables::alias);
        m_reader = std::make_unique<PlayerSeasons::Reader>(files.hitters, files.pitchers);
    } catch (const Failure &failure) {
        // When the tables cannot be opened, m_reader stays null and showPlayer leaves this message
        // in place.
        setPlainText(failure.text());
    }
}

QString PlayerPanel::seasonsTable(const PlayerSeasons &seasons) const
{
    QString html = QStringLiteral("<table cellspacing=0 cellpadding=3><tr>");
    for (const QString &heading : seasons.headings)
        html += QStringLiteral("<th align=right style=\"white-space:nowrap\">%1</th>").arg(heading.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const QStringList &season : seasons.seasons) {
        html += QStringLiteral("<tr>");
        for (const QString &value : season)
            html += QStringLiteral("<td align=right style=\"white-space:nowrap\">%1</td>").arg(value.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    // An empty season list still yields one row that says so.
    if (seasons.seasons.isEmpty())
        html += QStringLiteral("<tr><td colspan=9>No major-league seasons in the tables.</td></tr>");
    return html + QStringLiteral("</table>");
}

void PlayerPanel::showPlayer(int player)
{
    m_player = player;
    // Without a reader the panel keeps the failure text; with a reader, having no player clears
    // the page.
    if (!m_session || player < 0 || !m_reader) {
        if (m_reader)
            clear();
        return;
    }
    const Draft &draft = m_session->draft();
    const Player &p = draft.values().players[player];
    const DraftState &state = draft.state();
    QString html = QStringLiteral("<h3>%1 %2</h3><p>%3 · %4 · %5 base, %6 today")
                       .arg(p.key.firstName.toHtmlEscaped(), p.key.lastName.toHtmlEscaped(), p.key.team.toHtmlEscaped(),
                            p.eligible.text(), dollarText(draft.values().valuation.values[player].dollars),
                            dollarText(state.priceToday(player)));
    if (state.isTaken(player))
        html += QStringLiteral(" · taken by %1")
                    .arg(draft.setup().teams[state.picks()[state.pickOf(player)].team].toHtmlEscaped());
    html += QStringLiteral("</p>");
    try {
        const PlayerSeasons seasons = m_reader->read(p.key);
        html += seasonsTable(seasons);
        html += QStringLiteral("<h4>Outlook for 1998</h4><p>%1</p>").arg(seasons.outlook.toHtmlEscaped());
    } catch (const Failure &failure) {
        html += QStringLiteral("<p>%1</p>").arg(failure.text().toHtmlEscaped());
    }
    setHtml(html);
}
