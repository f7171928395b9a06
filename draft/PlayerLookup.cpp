/*
 * Indexes a pool for three searches: by a stored key through a row hash with findPlayer as
 * fallback, by a typed "Last, First (Club)" name compared after fold(), and by part of a name
 * against strings folded once in the constructor. The lookup keeps a reference to the pool, so the
 * pool must outlive it and keep its order.
 */
#include "draft/PlayerLookup.h"

#include <QRegularExpression>

namespace {

// The table goes in as an int beside the row, so a hitter and a pitcher with the same row id stay
// distinct keys.
QPair<int, qint64> rowKey(const PlayerKey &key) { return {int(key.table), key.row}; }

QString displayName(const PlayerKey &key)
{
    return QStringLiteral("%1, %2 (%3)").arg(key.lastName, key.firstName, key.team);
}

}

PlayerLookup::PlayerLookup(const QVector<Player> &pool) : m_pool(pool)
{
    m_byRow.reserve(pool.size());
    m_folded.reserve(pool.size());
    for (int i = 0; i < pool.size(); ++i) {
        const PlayerKey &key = pool[i].key;
        m_byRow.insert(rowKey(key), i);
        // Both name orders are joined by a newline, so a typed part matches either form but cannot
        // run from one into the other.
        m_folded << fold(key.lastName + QStringLiteral(", ") + key.firstName + '\n' + key.firstName + ' '
                         + key.lastName);
    }
}

QString PlayerLookup::fold(const QString &text)
{
    QString folded;
    // Compatibility decomposition splits "ñ" into "n" and a combining tilde, which the loop then
    // drops as a non-spacing mark.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    return folded.toCaseFolded();
}

int PlayerLookup::find(const PlayerKey &key) const
{
    const auto atRow = m_byRow.constFind(rowKey(key));
    // The row hit must still be the same person, because after a reimport that row may hold
    // someone else.
    if (atRow != m_byRow.constEnd() && m_pool[*atRow].key.samePerson(key))
        return *atRow;
    // The tables were imported anew: the same person at another row.
    return findPlayer(m_pool, key);
}

PlayerLookup::Match PlayerLookup::byName(const QString &text) const
{
    // Last name up to the comma, first name up to an optional club in parentheses: "Jones , Bobby
    // (Mets)" gives Jones, Bobby and Mets. The club is compared ignoring letter case but is not
    // folded.
    static const QRegularExpression form(
        QStringLiteral("^\\s*([^,]+?)\\s*,\\s*([^(]*?)\\s*(?:\\(\\s*(.*?)\\s*\\))?\\s*$"));
    const QRegularExpressionMatch parts = form.match(text);
    if (!parts.hasMatch())
        return {-1, QStringLiteral("'%1' is no player's name; give it as \"Last, First\"").arg(text)};
    const QString last = fold(parts.captured(1)), first = fold(parts.captured(2)), club = parts.captured(3);
    QVector<int> named;
    for (int i = 0; i < m_pool.size(); ++i) {
        const PlayerKey &key = m_pool[i].key;
        if (fold(key.lastName) == last && fold(key.firstName) == first
            && (club.isEmpty() || key.team.compare(club, Qt::CaseInsensitive) == 0))
            named << i;
    }
    if (named.size() == 1)
        return {named.first(), {}};
    if (named.isEmpty())
        return {-1, QStringLiteral("no player '%1' in the league's pool").arg(text.trimmed())};
    // Each namesake is listed with his club, in the form the user can type back to choose one.
    QStringList choices;
    for (int i : named)
        choices << QStringLiteral("\"%1\"").arg(displayName(m_pool[i].key));
    return {-1,
            QStringLiteral("%1 players are called '%2': %3").arg(named.size()).arg(text.trimmed(), choices.join(", "))};
}

bool PlayerLookup::nameHolds(int player, const QString &foldedText) const
{
    return m_folded[player].contains(foldedText);
}
