/*
 * Holds set facts in a hash and fills "{key}" fields from them, asking the source only for keys
 * not set; paragraph joins filled sentences.
 */
#include "demodata/Phrase.h"

#include <QStringList>

Phrase &Phrase::set(const QString &key, const QString &value)
{
    m_values.insert(key, value);
    return *this;
}

Phrase &Phrase::set(const QString &key, int value)
{
    return set(key, QString::number(value));
}

Phrase &Phrase::setCount(const QString &key, int count, const QString &singular, const QString &plural)
{
    return set(key, QString::number(count) + ' ' + (count == 1 ? singular : plural));
}

QString Phrase::fill(const QString &pattern) const
{
    QString text;
    text.reserve(pattern.size() + 64);
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = pattern.indexOf('{', from);
        const qsizetype close = open < 0 ? -1 : pattern.indexOf('}', open);
        // An unmatched "{" ends the search, so the rest of the pattern, brace included, is copied
        // as it stands.
        if (close < 0) {
            text += QStringView(pattern).mid(from);
            return text;
        }
        text += QStringView(pattern).mid(from, open - from);
        const QString found = value(pattern.mid(open + 1, close - open - 1));
        // An unknown field stays visible as "{key}" rather than vanishing.
        text += found.isNull() ? QStringView(pattern).mid(open, close - open + 1) : QStringView(found);
        from = close + 1;
    }
}

QString Phrase::value(const QString &key) const
{
    // A set value wins over the source; with neither, the null string makes fill keep the field.
    const auto set = m_values.constFind(key);
    if (set != m_values.cend())
        return *set;
    return m_source ? m_source(key) : QString();
}

QString paragraph(const QStringList &sentences)
{
    QStringList kept;
    for (const QString &sentence : sentences)
        if (!sentence.isEmpty())
            kept << sentence;
    // Empty sentences are dropped so a fact that filled to nothing leaves no double space.
    return kept.join(' ');
}
