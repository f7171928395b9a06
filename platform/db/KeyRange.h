#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The SQL that reads the rows after (or before) a position in an index order,
// as WHERE clauses that SQLite can answer from an index on the order's fields.
//
// An order is a list of fields (quoted names, each perhaps compared ignoring
// case) followed by the rowid, which makes every position
// unique. Nulls sort first, as in SQLite.
//
// A position is given either as typed key values, bound as they are (a key
// search), or as a stored record, named by its rowid (a step): its fields
// are then read by SQLite itself in a subquery, so that any stored value
// compares exactly as stored, whatever bytes or type it holds.
class KeyRange {
public:
    enum class Direction { Forward, Backward };

    struct Segment {
        QString where;
        QVariantList binds;
    };

    // A field of the order: its quoted name, and whether its text compares
    // ignoring letter case (SQLite's NOCASE).
    struct Field {
        QString name;
        bool ignoreCase = false;
    };

    // table: the quoted table name; fields: the order's fields, without the rowid.
    KeyRange(QString table, const QVector<Field> &fields);

    // The ORDER BY clause of the order, in a direction.
    QString orderBy(Direction direction) const;

    // From typed key values, one per field, and a rowid bound.
    QVector<Segment> fromValues(Direction direction, const QVector<QVariant> &key, qint64 rowid, bool inclusive) const;
    // From a stored record: nulls are known from the record as read (a null
    // reads back as a null), every other value is taken from the file.
    QVector<Segment> fromRecord(Direction direction, const QVector<bool> &nullFields, qint64 rowid) const;

private:
    // One part of the position: either a bound value, or the field of the
    // record at a rowid. null: whether the part is a null.
    struct Part {
        bool null;
        QString expression;     // "?" or a subquery
        QVariant bind;
    };
    QVector<Segment> segments(Direction direction, const QVector<Part> &parts, qint64 rowid, bool inclusive) const;

    QString m_table;
    QStringList m_names;         // each field's quoted name: the stored value
    QStringList m_fields;        // each field as compared, with its collation
};
