/*
 * Gives each league setting a name, a reader that parses its text into LeagueSettings and a shower
 * that writes it back. They sit in one static table that league files, the command line and
 * settingsText all share. Each reader returns an empty string when the value was set, and
 * otherwise the reason it was not. Ranges are left to LeagueSettings::problems, so a reader
 * accepts any value of the right form.
 */
#include "draft/LeagueOptions.h"

#include <QRegularExpression>
#include <QSet>

namespace {

bool readCount(const QString &text, int &count)
{
    bool ok = false;
    // The count is written even when the text is no number, and toInt gives 0 in that case.
    count = text.trimmed().toInt(&ok);
    return ok;
}

QString readWhole(int &target, const QString &text)
{
    return readCount(text, target) ? QString() : QStringLiteral("'%1' is not a whole number").arg(text);
}

// "260", "$260", "260.5" or "260.50": at most nine figures of dollars, so that sums never overflow.
QString readMoney(Cents &target, const QString &text)
{
    // An optional dollar sign, one to nine figures, and one or two figures of cents; no minus
    // sign, commas or inner spaces.
    static const QRegularExpression money(QStringLiteral("^\\$?(\\d{1,9})(?:\\.(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = money.match(text.trimmed());
    if (!match.hasMatch())
        return QStringLiteral("'%1' is not an amount of dollars, as 260 or 260.50").arg(text);
    // Missing or one-figure cents are padded on the right: "260.5" gives 26000 + 50 = 26050 cents,
    // and "260" gives 26000 + 0.
    target = match.captured(1).toLongLong() * 100 + match.captured(2).leftJustified(2, '0').toLongLong();
    return {};
}

QString readPool(LeagueSettings &settings, const QString &text)
{
    // The text is compared with poolName's text, ignoring case and outer spaces, so "nl" and "
    // Mixed " are both read.
    for (PlayerPool pool : {PlayerPool::Mixed, PlayerPool::American, PlayerPool::National})
        if (text.trimmed().compare(poolName(pool), Qt::CaseInsensitive) == 0) {
            settings.pool = pool;
            return {};
        }
    return QStringLiteral("unknown pool '%1'; use mixed, AL or NL").arg(text);
}

QString readCategories(LeagueSettings &settings, const QString &text)
{
    // Compared with categorySetName's text in the same way as the pool.
    for (CategorySet set : {CategorySet::FourByFour, CategorySet::FiveByFive})
        if (text.trimmed().compare(categorySetName(set), Qt::CaseInsensitive) == 0) {
            settings.categories = set;
            return {};
        }
    return QStringLiteral("unknown category set '%1'; use 4x4 or 5x5").arg(text);
}

// "C=2,1B=1,...": the whole roster; a position not named has no slot.
QString readRoster(LeagueSettings &settings, const QString &text)
{
    // Starts from an empty roster, so a position not named keeps no slot. settings.roster is
    // replaced only after every part has been read, so one bad part leaves the old roster in
    // place.
    RosterSlots roster;
    QSet<Position> named;
    for (const QString &part : text.split(',', Qt::SkipEmptyParts)) {
        // A part such as "C" or "C=2=3" does not split into two halves and is refused. A negative
        // count passes here and is left to problems.
        const QStringList halves = part.split('=');
        int count = 0;
        if (halves.size() != 2 || !readCount(halves[1], count))
            return QStringLiteral("'%1' is not POSITION=COUNT, as C=2").arg(part.trimmed());
        const std::optional<Position> position = positionFromCode(halves[0].trimmed());
        if (!position)
            return QStringLiteral("unknown position '%1'; the positions are %2")
                    .arg(halves[0].trimmed(), positionCodes().join(' '));
        // A second part for the same position is refused instead of overwriting the first.
        if (named.contains(*position))
            return QStringLiteral("%1 is given twice").arg(positionCode(*position));
        named.insert(*position);
        roster.set(*position, count);
    }
    settings.roster = roster;
    return {};
}

// "0.65", or "65%".
QString readShare(LeagueSettings &settings, const QString &text)
{
    QString number = text.trimmed();
    // "65%" gives 0.65, "0.65" is taken as it is, and a bare "65" is read as 65, which problems
    // later reports as outside 0 to 1.
    const bool percent = number.endsWith('%');
    if (percent)
        number.chop(1);
    bool ok = false;
    const double share = number.toDouble(&ok);
    if (!ok)
        return QStringLiteral("'%1' is not a number, as 0.65 or 65%").arg(text);
    settings.hittersShare = percent ? share / 100 : share;
    return {};
}

QString number(int value) { return QString::number(value); }

}

const std::vector<LeagueOption> &leagueOptions()
{
    using S = LeagueSettings;
    // Built once, on the first call; its order is the order of settingsText and of the help.
    static const std::vector<LeagueOption> options = {
            {"teams", "N", "teams in the league", [](S &s, const QString &t) { return readWhole(s.teams, t); },
             [](const S &s) { return number(s.teams); }},
            {"budget", "B", "auction dollars per team", [](S &s, const QString &t) { return readMoney(s.budget, t); },
             [](const S &s) { return dollarText(s.budget).remove('$'); }},
            {"minimum-bid", "B", "the least a player costs, in dollars",
             [](S &s, const QString &t) { return readMoney(s.minimumBid, t); },
             [](const S &s) { return dollarText(s.minimumBid).remove('$'); }},
            {"pool", "mixed|AL|NL", "which players are drafted, by the league of their 1998 club", readPool,
             [](const S &s) { return poolName(s.pool); }},
            {"categories", "4x4|5x5", "4x4: AVG HR RBI SB, W SV ERA WHIP; 5x5 adds R and SO", readCategories,
             [](const S &s) { return categorySetName(s.categories); }},
            {"roster", "C=2,1B=1,...", "slots per team, every position named", readRoster,
             [](const S &s) { return s.roster.text(); }},
            {"hitters-share", "S", "part of all the money that goes to hitters", readShare,
             [](const S &s) { return QString::number(s.hittersShare); }},
            {"eligibility", "G", "games at a position in 1997 that make a hitter eligible there",
             [](S &s, const QString &t) { return readWhole(s.eligibilityGames, t); },
             [](const S &s) { return number(s.eligibilityGames); }},
    };
    return options;
}

const LeagueOption *leagueOption(const QString &name)
{
    // A linear search over the table with the name trimmed; the first match is returned.
    for (const LeagueOption &option : leagueOptions())
        if (option.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &option;
    return nullptr;
}

QString settingsText(const LeagueSettings &settings)
{
    QStringList texts;
    for (const LeagueOption &option : leagueOptions())
        texts << option.name + ' ' + option.show(settings);
    return texts.join(QStringLiteral(", "));
}
