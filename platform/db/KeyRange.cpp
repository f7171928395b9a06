#include "platform/db/KeyRange.h"

KeyRange::KeyRange(QString table, const QVector<Field> &fields) : m_table(std::move(table))
{
    for (const Field &field : fields) {
        m_names << field.name;
        m_fields << field.name + (field.ignoreCase ? QStringLiteral(" COLLATE NOCASE") : QString());
    }
}

QString KeyRange::orderBy(Direction direction) const
{
    const QString suffix = direction == Direction::Forward ? QString() : QStringLiteral(" DESC");
    QStringList terms;
    for (const QString &field : m_fields)
        terms << field + suffix;
    terms << QStringLiteral("rowid") + suffix;
    return QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
}

QVector<KeyRange::Segment> KeyRange::fromValues(Direction direction, const QVector<QVariant> &key, qint64 rowid,
                                                bool inclusive) const
{
    QVector<Part> parts;
    for (const QVariant &value : key)
        parts.append({value.isNull(), QStringLiteral("?"), value});
    return segments(direction, parts, rowid, inclusive);
}

QVector<KeyRange::Segment> KeyRange::fromRecord(Direction direction, const QVector<bool> &nullFields,
                                                qint64 rowid) const
{
    QVector<Part> parts;
    for (int i = 0; i < m_fields.size(); ++i) {
        parts.append({nullFields.value(i),
                      QStringLiteral("(SELECT %1 FROM %2 WHERE rowid = ?)").arg(m_names[i], m_table), rowid});
    }
    return segments(direction, parts, rowid, false);
}

// The first order field bounds the index range; a backward search from a
// non-null value reads the rows of a null first field last.
QVector<KeyRange::Segment> KeyRange::segments(Direction direction, const QVector<Part> &parts, qint64 rowid,
                                              bool inclusive) const
{
    const bool forward = direction == Direction::Forward;
    const int last = int(parts.size());   // the rowid's place

    // Strictly beyond the position from part i on, given equality before i.
    std::function<QString(int, QVariantList &)> beyond = [&](int i, QVariantList &binds) -> QString {
        if (i == last) {
            binds << rowid;
            return QStringLiteral("rowid %1 ?").arg(forward ? (inclusive ? ">=" : ">") : (inclusive ? "<=" : "<"));
        }
        const QString &field = m_fields[i];
        const Part &part = parts[i];
        QVariantList rest;
        const QString tail = beyond(i + 1, rest);
        if (part.null) {
            const QString strict = forward ? field + QStringLiteral(" IS NOT NULL") : QStringLiteral("0");
            binds << rest;
            return QStringLiteral("(%1 OR (%2 IS NULL AND %3))").arg(strict, field, tail);
        }
        const QString strict = forward ? QStringLiteral("%1 > %2").arg(field, part.expression)
                                       : QStringLiteral("(%1 < %2 OR %1 IS NULL)").arg(field, part.expression);
        binds << part.bind << part.bind << rest;
        return QStringLiteral("(%1 OR (%2 = %3 AND %4))").arg(strict, field, part.expression, tail);
    };

    QVector<Segment> result;
    if (parts.isEmpty()) {
        Segment only;
        only.where = beyond(0, only.binds);
        result << only;
        return result;
    }
    const QString &field = m_fields[0];
    const Part &first = parts[0];
    if (first.null) {
        Segment nulls;
        nulls.where = field + QStringLiteral(" IS NULL AND ") + beyond(1, nulls.binds);
        result << nulls;
        if (forward)
            result << Segment{field + QStringLiteral(" IS NOT NULL"), {}};
        return result;
    }
    Segment range;
    range.where = QStringLiteral("%1 %2 %3 AND ").arg(field, forward ? ">=" : "<=", first.expression);
    range.binds << first.bind;
    if (forward) {
        range.where += beyond(0, range.binds);
    } else {
        // Within this segment the first field is not null: compare it plainly.
        QVariantList rest;
        const QString tail = beyond(1, rest);
        range.where += QStringLiteral("(%1 < %2 OR (%1 = %2 AND %3))").arg(field, first.expression, tail);
        range.binds << first.bind << first.bind << rest;
    }
    result << range;
    if (!forward)
        result << Segment{field + QStringLiteral(" IS NULL"), {}};
    return result;
}
