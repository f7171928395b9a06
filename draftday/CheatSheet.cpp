/*
 * Builds a cheat sheet as one HTML document, a section per entry of pages, and prints it through
 * QTextDocument. Each section walks the players best first, skips those already taken or not on
 * that page, and writes a row with the player's projection line, base dollars and today's price.
 * Every section after the first starts with a CSS page break, so each position prints on a page of
 * its own.
 */
#include "draftday/CheatSheet.h"

#include "draft/Draft.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>

#include <cmath>

namespace {

// The pages: each field position and P; UT holds those who have no field
// position (designated hitters).
const Position pages[] = {Position::Catcher,   Position::FirstBase, Position::SecondBase, Position::ThirdBase,
                          Position::Shortstop, Position::Outfield,  Position::Utility,    Position::Pitcher};

// A player with several field positions appears on each of their pages. The UT page takes only
// non-pitchers whose eligibility text is exactly the utility code, so hitters with a field
// position are not repeated there.
bool onPage(const Player &player, Position page)
{
    if (page != Position::Utility)
        return player.eligible.contains(page);
    return !player.isPitcher() && player.eligible.text() == positionCode(Position::Utility);
}

QString line(const Player &player)
{
    const HittingLine &h = player.projection.hitting;
    const PitchingLine &p = player.projection.pitching;
    // Pitchers show wins, saves and strikeouts rounded to whole numbers, and ERA and WHIP to two
    // places; hitters show the average and four counting stats rounded.
    if (player.isPitcher())
        return QStringLiteral("%1 W, %2 SV, %3 SO, %4 ERA, %5 WHIP")
            .arg(std::lround(p[Pitching::Wins]))
            .arg(std::lround(p[Pitching::Saves]))
            .arg(std::lround(p[Pitching::Strikeouts]))
            .arg(p.earnedRunAverage(), 0, 'f', 2)
            .arg(p.walksAndHitsPerInning(), 0, 'f', 2);
    return QStringLiteral("%1 AVG, %2 HR, %3 R, %4 RBI, %5 SB")
        .arg(QString::number(h.average(), 'f', 3).mid(1))
        .arg(std::lround(h[Hitting::HomeRuns]))
        .arg(std::lround(h[Hitting::Runs]))
        .arg(std::lround(h[Hitting::RunsBattedIn]))
        .arg(std::lround(h[Hitting::StolenBases]));
}

QString page(const Draft &draft, Position position, bool first)
{
    QString html = QStringLiteral("<h2 style=\"%1\">%2 · %3</h2>")
                       .arg(first ? QString() : QStringLiteral("page-break-before: always"), positionCode(position),
                            QFileInfo(draft.path()).completeBaseName().toHtmlEscaped());
    html += QStringLiteral("<table width=\"100%\" cellspacing=0 cellpadding=2><tr><th align=left>Player</th>"
                           "<th align=left>Club</th><th align=left>Pos</th><th align=left>1998</th>"
                           "<th align=right>$</th><th align=right>Today</th></tr>");
    const DraftState &state = draft.state();
    for (int player : draft.values().bestFirst()) {
        const Player &p = draft.values().players[player];
        // Taken players are left out, so the sheet shows only who is still available when it is
        // built.
        if (state.isTaken(player) || !onPage(p, position))
            continue;
        html += QStringLiteral("<tr><td>%1, %2</td><td>%3</td><td>%4</td><td>%5</td><td align=right>%6</td>"
                               "<td align=right>%7</td></tr>")
                    .arg(p.key.lastName.toHtmlEscaped(), p.key.firstName.toHtmlEscaped(), p.key.team.toHtmlEscaped(),
                         p.eligible.text(), line(p), dollarText(draft.values().valuation.values[player].dollars),
                         dollarText(state.priceToday(player)));
    }
    return html + QStringLiteral("</table>");
}

}

QString CheatSheet::html(const Draft &draft)
{
    QString html = QStringLiteral("<html><body style=\"font-size: 8pt\">");
    bool first = true;
    for (Position position : pages) {
        html += page(draft, position, first);
        first = false;
    }
    return html + QStringLiteral("</body></html>");
}

void CheatSheet::print(const Draft &draft, QPrinter &printer)
{
    QTextDocument document;
    document.setHtml(html(draft));
    document.print(&printer);
}
