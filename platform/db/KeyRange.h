#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The SQL that reads the rows after (or before) a position in an index order,
// as WHERE clauses that SQLite can each answer with one seek into an index on
// the order's fields.
//
// An order is a list of fields (quoted names, each perhaps compared ignoring
// case) followed by the rowid, which makes every position
// unique. Nulls sort first, as in SQLite.
//
// A position is given either as typed key values, bound as they are (a key
// search), or as a stored record, named by its rowid (a step): its fields
// are then read by SQLite itself in a subquery, so that any stored value
// compares exactly as stored, whatever bytes or type it holds.
//
// The rows may be narrowed to those whose match field (given at
// construction) equals a value; with an index on the match field followed by
// the order's fields, SQLite then reads only those.
//
// The text of a clause depends only on the shape of the position (which
// fields are null, the direction, inclusive or not, narrowed or not): it is
// written once per shape, so that a table's statements stay the same texts
// and can be kept prepared.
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

    // table: the quoted table name; fields: the order's fields, without the
    // rowid; matchField: the quoted field that match values narrow, if any.
    KeyRange(QString table, const QVector<Field> &fields, QString matchField = {});

    // The ORDER BY clause of the order, in a direction.
    const QString &orderBy(Direction direction) const;

    // Each method takes the value the match field must equal, or null for
    // every row.

    // Every row, in order.
    QVector<Segment> all(const QVariant *match = nullptr) const;
    // From typed key values, one per field, and a rowid bound.
    QVector<Segment> fromValues(Direction direction, const QVector<QVariant> &key, qint64 rowid, bool inclusive,
                                const QVariant *match = nullptr) const;
    // From a stored record: nulls are known from the record as read (a null
    // reads back as a null), every other value is taken from the file.
    QVector<Segment> fromRecord(Direction direction, const QVector<bool> &nullFields, qint64 rowid,
                                const QVariant *match = nullptr) const;

private:
    // Where a bound value comes from: a part of the position (0 on), or:
    enum Source : int { RowidValue = -1, MatchValue = -2 };
    // A segment as written for one shape of position: its clause, and the
    // source of each value it binds.
    struct Shape {
        QString where;
        QVector<int> sources;
    };
    QVector<Shape> shapes(Direction direction, const QVector<bool> &nulls, bool fromRecord, bool inclusive,
                          bool matched) const;
    QVector<Shape> write(Direction direction, const QVector<bool> &nulls, bool fromRecord, bool inclusive) const;
    static QVector<Segment> bound(const QVector<Shape> &shapes, const QVector<QVariant> &values, qint64 rowid,
                                  const QVariant *match);

    QString m_table;
    QString m_matchField;
    QStringList m_names;         // each field's quoted name: the stored value
    QStringList m_fields;        // each field as compared, with its collation
    QString m_orderBy[2];
    mutable QHash<QString, QVector<Shape>> m_shapes;
};
