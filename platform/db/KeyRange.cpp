#include "platform/db/KeyRange.h"

KeyRange::KeyRange(QString table, const QVector<Field> &fields, QString matchField)
    : m_table(std::move(table)), m_matchField(std::move(matchField))
{
    for (const Field &field : fields) {
        m_names << field.name;
        m_fields << field.name + (field.ignoreCase ? QStringLiteral(" COLLATE NOCASE") : QString());
    }
    for (const Direction direction : {Direction::Forward, Direction::Backward}) {
        const QString suffix = direction == Direction::Forward ? QString() : QStringLiteral(" DESC");
        QStringList terms;
        for (const QString &field : std::as_const(m_fields))
            terms << field + suffix;
        terms << QStringLiteral("rowid") + suffix;
        m_orderBy[int(direction)] = QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
    }
}

const QString &KeyRange::orderBy(Direction direction) const { return m_orderBy[int(direction)]; }

QVector<KeyRange::Segment> KeyRange::all(const QVariant *match) const
{
    Segment segment;
    if (match) {
        segment.where = m_matchField + QStringLiteral(" = ?");
        segment.binds << *match;
    }
    return {segment};
}

QVector<KeyRange::Segment> KeyRange::fromValues(Direction direction, const QVector<QVariant> &key, qint64 rowid,
                                                bool inclusive, const QVariant *match) const
{
    QVector<bool> nulls;
    for (const QVariant &value : key)
        nulls << value.isNull();
    return bound(shapes(direction, nulls, false, inclusive, match), key, rowid, match);
}

QVector<KeyRange::Segment> KeyRange::fromRecord(Direction direction, const QVector<bool> &nullFields, qint64 rowid,
                                                const QVariant *match) const
{
    QVector<bool> nulls;
    for (int i = 0; i < m_fields.size(); ++i)
        nulls << nullFields.value(i);
    return bound(shapes(direction, nulls, true, false, match), {}, rowid, match);
}

QVector<KeyRange::Segment> KeyRange::bound(const QVector<Shape> &shapes, const QVector<QVariant> &values, qint64 rowid,
                                           const QVariant *match)
{
    QVector<Segment> segments;
    for (const Shape &shape : shapes) {
        Segment segment{shape.where, {}};
        for (int source : shape.sources)
            segment.binds << (source == RowidValue ? QVariant(rowid) : source == MatchValue ? *match : values[source]);
        segments << segment;
    }
    return segments;
}

QVector<KeyRange::Shape> KeyRange::shapes(Direction direction, const QVector<bool> &nulls, bool fromRecord,
                                          bool inclusive, bool matched) const
{
    QString key(nulls.size() + 4, '0');
    for (int i = 0; i < nulls.size(); ++i)
        key[i] = nulls[i] ? '1' : '0';
    key[nulls.size()] = direction == Direction::Forward ? 'f' : 'b';
    key[nulls.size() + 1] = fromRecord ? 'r' : 'v';
    key[nulls.size() + 2] = inclusive ? 'i' : 'x';
    key[nulls.size() + 3] = matched ? 'm' : 'a';
    auto found = m_shapes.constFind(key);
    if (found != m_shapes.constEnd())
        return *found;

    QVector<Shape> written = write(direction, nulls, fromRecord, inclusive);
    if (matched) {
        // The match leads every clause: SQLite seeks the index on the match
        // field and the order's fields at once.
        for (Shape &shape : written) {
            shape.where = m_matchField + QStringLiteral(" = ?")
                          + (shape.where.isEmpty() ? QString() : QStringLiteral(" AND (") + shape.where + ')');
            shape.sources.prepend(MatchValue);
        }
    }
    m_shapes.insert(key, written);
    return written;
}

// The rows beyond a position, nearest first, as segments that SQLite can each
// answer with one seek into an index on the order's fields: those equal to
// the position in every field and beyond it by rowid, then those equal in
// all fields but the last and beyond it in that one, and so on to the first
// field. Nulls sort first: beyond a null lie the values; before a value lie
// the smaller values, then the nulls.
QVector<KeyRange::Shape> KeyRange::write(Direction direction, const QVector<bool> &nulls, bool fromRecord,
                                         bool inclusive) const
{
    const bool forward = direction == Direction::Forward;
    const int count = int(nulls.size());
    // A part of the position: a bound value, or the field of the record at the rowid.
    const auto expression = [&](int i) {
        return fromRecord ? QStringLiteral("(SELECT %1 FROM %2 WHERE rowid = ?)").arg(m_names[i], m_table)
                          : QStringLiteral("?");
    };
    const auto source = [&](int i) { return fromRecord ? int(RowidValue) : i; };
    // Equal to the position in the fields before `level`.
    const auto equalBefore = [&](int level) {
        Shape shape;
        QStringList terms;
        for (int i = 0; i < level; ++i) {
            if (nulls[i]) {
                terms << m_fields[i] + QStringLiteral(" IS NULL");
            } else {
                terms << m_fields[i] + QStringLiteral(" = ") + expression(i);
                shape.sources << source(i);
            }
        }
        shape.where = terms.join(QStringLiteral(" AND "));
        return shape;
    };
    const auto withTerm = [](Shape shape, const QString &term, const QVector<int> &sources = {}) {
        shape.where += (shape.where.isEmpty() ? QString() : QStringLiteral(" AND ")) + term;
        shape.sources << sources;
        return shape;
    };

    QVector<Shape> result;
    const QString byRowid = forward ? (inclusive ? QStringLiteral(">=") : QStringLiteral(">"))
                                    : (inclusive ? QStringLiteral("<=") : QStringLiteral("<"));
    result << withTerm(equalBefore(count), QStringLiteral("rowid %1 ?").arg(byRowid), {RowidValue});
    for (int level = count - 1; level >= 0; --level) {
        const Shape equal = equalBefore(level);
        const QString &field = m_fields[level];
        if (forward) {
            const QString beyond = field + QStringLiteral(" > ") + expression(level);
            result << (nulls[level] ? withTerm(equal, field + QStringLiteral(" IS NOT NULL"))
                                    : withTerm(equal, beyond, {source(level)}));
        } else if (!nulls[level]) {
            result << withTerm(equal, field + QStringLiteral(" < ") + expression(level), {source(level)});
            result << withTerm(equal, field + QStringLiteral(" IS NULL"));
        }
    }
    return result;
}
