#include "platform/db/KeyRange.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <limits>

namespace {

using Direction = KeyRange::Direction;
using Segments = QVector<KeyRange::Segment>;

const QString connectionName = "key range";
const QString table = "\"players\"";

// Stored out of every order, with nulls in both fields, equal keys told
// apart only by the rowid, and names that differ in letter case only.
const QList<QVariantList> storedRows = {
    {"BAKER", 3}, {QVariant(), 1}, {"adams", QVariant()}, {"BAKER", 3},
    {"ADAMS", 2}, {"Baker", 1},    {"CLARK", 5},          {QVariant(), 1},
    {"ADAMS", QVariant()},         {QVariant(), QVariant()}, {"baker", 3},
};

// Values to search for, field by field: stored ones, ones between and beyond
// them, and null.
const QVariantList searchedNames = {QVariant(), "AARON", "ADAMS", "BAKER", "baker", "BZ", "ZED"};
const QVariantList searchedRanks = {QVariant(), 0, 1, 3, 4, 9};

struct Order {
    const char *name;
    QVector<KeyRange::Field> fields;   // as a table passes them: quoted, perhaps ignoring case
    QList<int> columns;   // the stored column of each field
};

const Order orders[] = {
    {"rowid only", {}, {}},
    {"name", {{"\"name\""}}, {0}},
    {"rank", {{"\"rank\""}}, {1}},
    {"name, rank", {{"\"name\""}, {"\"rank\""}}, {0, 1}},
    {"rank, name", {{"\"rank\""}, {"\"name\""}}, {1, 0}},
    {"name in any case, rank", {{"\"name\"", true}, {"\"rank\""}}, {0, 1}},
};

QSqlDatabase database() { return QSqlDatabase::database(connectionName); }

// A statement SQLite refuses ends the program with the statement and the
// engine's reason: nothing after it could be trusted.
QSqlQuery run(const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery query(database());
    if (!query.prepare(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    for (const QVariant &value : binds)
        query.addBindValue(value);
    if (!query.exec())
        qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return query;
}

QList<qint64> firstColumn(QSqlQuery query)
{
    QList<qint64> values;
    while (query.next())
        values << query.value(0).toLongLong();
    return values;
}

// The rows the segments select, read one segment after the other as a table
// reads them.
QList<qint64> rowsOf(const KeyRange &range, Direction direction, const Segments &segments)
{
    QList<qint64> rowids;
    for (const KeyRange::Segment &segment : segments) {
        const QString where = segment.where.isEmpty() ? QString() : " WHERE " + segment.where;
        rowids << firstColumn(run("SELECT rowid FROM " + table + where + range.orderBy(direction), segment.binds));
    }
    return rowids;
}

// A stored row's key in the order, and which of its fields are null.
struct RowKey {
    QVariantList key;
    QVector<bool> nulls;
};

RowKey keyOf(const Order &order, qint64 rowid)
{
    const QVariantList &row = storedRows[rowid - 1];
    RowKey rowKey;
    for (int column : order.columns) {
        rowKey.key << row[column];
        rowKey.nulls << row[column].isNull();
    }
    return rowKey;
}

// How SQLite would read a segment: its query plan's steps, joined by " | ".
QString planOf(const KeyRange &range, Direction direction, const KeyRange::Segment &segment)
{
    QSqlQuery plan = run("EXPLAIN QUERY PLAN SELECT rowid FROM " + table + " WHERE " + segment.where
                             + range.orderBy(direction),
                         segment.binds);
    QStringList steps;
    while (plan.next())
        steps << plan.value(3).toString();
    return steps.join(" | ");
}

QString orderTerms(const Order &order, const QString &rowid)
{
    QStringList terms;
    for (const KeyRange::Field &field : order.fields)
        terms << field.name + (field.ignoreCase ? " COLLATE NOCASE" : "");
    return (terms << rowid).join(", ");
}

// What SQLite itself says lies beyond a position: the rows and the position
// sorted together by the order, the position placed before or after a row
// equal to it. The rowids of the rows that follow it going forward, or
// precede it going backward, nearest first.
QList<qint64> beyond(const Order &order, Direction direction, const QVariantList &key, qint64 rowid, bool inclusive)
{
    run("DROP TABLE IF EXISTS sorted");
    run("CREATE TEMP TABLE sorted AS SELECT rowid AS id, name, rank, 0 AS probe FROM " + table);
    QVariantList probe{QVariant(), QVariant()};
    for (int i = 0; i < order.columns.size(); ++i)
        probe[order.columns[i]] = key[i];
    run("INSERT INTO sorted VALUES (?, ?, ?, 1)", {rowid, probe[0], probe[1]});

    const bool forward = direction == Direction::Forward;
    // A row equal to the position belongs to the result only when inclusive:
    // it is sorted to the side of the position that the direction reads.
    const QString probeFirst = forward == inclusive ? " DESC" : "";
    QSqlQuery query = run("SELECT id, probe FROM sorted ORDER BY " + orderTerms(order, "id") + ", probe" + probeFirst);
    QList<qint64> before;
    QList<qint64> after;
    bool passed = false;
    while (query.next()) {
        if (query.value(1).toInt() == 1)
            passed = true;
        else
            (passed ? after : before) << query.value(0).toLongLong();
    }
    if (forward)
        return after;
    std::reverse(before.begin(), before.end());
    return before;
}

QString rowText(const QVariantList &key, qint64 rowid)
{
    QStringList parts;
    for (const QVariant &value : key)
        parts << (value.isNull() ? QString("null") : value.toString());
    return "(" + parts.join(", ") + ") rowid " + QString::number(rowid);
}

QString rowidsText(const QList<qint64> &rowids)
{
    QStringList parts;
    for (qint64 rowid : rowids)
        parts << QString::number(rowid);
    return parts.join(' ');
}

// One row per order and direction, with and without the position itself.
void addOrderRows(bool withInclusive)
{
    QTest::addColumn<int>("order");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<bool>("inclusive");
    for (int o = 0; o < int(std::size(orders)); ++o)
        for (Direction direction : {Direction::Forward, Direction::Backward})
            for (bool inclusive : withInclusive ? QList<bool>{false, true} : QList<bool>{false})
                QTest::addRow("%s, %s%s", orders[o].name, direction == Direction::Forward ? "forward" : "backward",
                              inclusive ? ", inclusive" : "")
                    << o << direction << inclusive;
}

} // namespace

// The SQL that reads on from a position in an index order, run against a
// small table: it must select exactly the rows beyond the position, nearest
// first, as SQLite's own ORDER BY places them.
class KeyRangeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void stepFromEveryStoredRow_data();
    void stepFromEveryStoredRow();
    void searchFromTypedKeys_data();
    void searchFromTypedKeys();
    void orderListsTheFieldsThenTheRowid();
    void keySearchReadsAnIndexRange_data();
    void keySearchReadsAnIndexRange();
    void stepWithinAMatch_data();
    void stepWithinAMatch();
    void aMatchSeeksItsIndexInOrder();
};

void KeyRangeTest::initTestCase()
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    db.setDatabaseName(":memory:");
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    run("CREATE TABLE " + table + " (\"name\" VARCHAR(12), \"rank\" INTEGER)");
    run("CREATE INDEX byNameAndRank ON " + table + " (\"name\", \"rank\")");
    for (const QVariantList &row : storedRows)
        run("INSERT INTO " + table + " VALUES (?, ?)", row);
}

void KeyRangeTest::cleanupTestCase()
{
    database().close();
    QSqlDatabase::removeDatabase(connectionName);
}

void KeyRangeTest::stepFromEveryStoredRow_data() { addOrderRows(false); }

void KeyRangeTest::stepFromEveryStoredRow()
{
    QFETCH(int, order);
    QFETCH(Direction, direction);
    const Order &o = orders[order];
    const KeyRange range(table, o.fields);
    for (qint64 rowid = 1; rowid <= storedRows.size(); ++rowid) {
        const auto [key, nulls] = keyOf(o, rowid);
        const QList<qint64> found = rowsOf(range, direction, range.fromRecord(direction, nulls, rowid));
        const QList<qint64> expected = beyond(o, direction, key, rowid, false);
        QVERIFY2(found == expected, qPrintable("from " + rowText(key, rowid) + ": " + rowidsText(found)
                                               + " instead of " + rowidsText(expected)));
    }
}

void KeyRangeTest::searchFromTypedKeys_data() { addOrderRows(true); }

void KeyRangeTest::searchFromTypedKeys()
{
    QFETCH(int, order);
    QFETCH(Direction, direction);
    QFETCH(bool, inclusive);
    const Order &o = orders[order];
    const KeyRange range(table, o.fields);

    // Every combination of searched values, bounded by a rowid below all,
    // above all, or equal to a stored row's.
    QList<QVariantList> keys{{}};
    for (int column : o.columns) {
        QList<QVariantList> longer;
        for (const QVariantList &start : keys)
            for (const QVariant &value : column == 0 ? searchedNames : searchedRanks)
                longer << start + QVariantList{value};
        keys = longer;
    }
    const qint64 rowidBounds[] = {std::numeric_limits<qint64>::min(), 4, std::numeric_limits<qint64>::max()};
    for (const QVariantList &key : keys) {
        for (qint64 rowid : rowidBounds) {
            const QList<qint64> found =
                rowsOf(range, direction, range.fromValues(direction, QVector<QVariant>(key.begin(), key.end()), rowid,
                                                          inclusive));
            const QList<qint64> expected = beyond(o, direction, key, rowid, inclusive);
            QVERIFY2(found == expected, qPrintable("from " + rowText(key, rowid) + ": " + rowidsText(found)
                                                   + " instead of " + rowidsText(expected)));
        }
    }
}

void KeyRangeTest::orderListsTheFieldsThenTheRowid()
{
    const KeyRange range(table, {{"\"name\"", true}, {"\"rank\""}});
    QCOMPARE(range.orderBy(Direction::Forward), QString(" ORDER BY \"name\" COLLATE NOCASE, \"rank\", rowid"));
    QCOMPARE(range.orderBy(Direction::Backward),
             QString(" ORDER BY \"name\" COLLATE NOCASE DESC, \"rank\" DESC, rowid DESC"));
}

void KeyRangeTest::keySearchReadsAnIndexRange_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::newRow("forward") << Direction::Forward;
    QTest::newRow("backward") << Direction::Backward;
}

void KeyRangeTest::keySearchReadsAnIndexRange()
{
    // A search from a value, or a step from a record, costs what it reads:
    // each of its segments is one seek into the index on the order's fields,
    // never a scan of the table or of the index.
    QFETCH(Direction, direction);
    const KeyRange range(table, {{"\"name\""}, {"\"rank\""}});
    const auto segments = range.fromValues(direction, {"BAKER", 2}, std::numeric_limits<qint64>::min(), true)
                          + range.fromRecord(direction, {false, false}, 1);
    for (const KeyRange::Segment &segment : segments) {
        const QString said = planOf(range, direction, segment);
        QVERIFY2(said.contains("SEARCH") && said.contains("byNameAndRank") && !said.contains("SCAN"),
                 qPrintable(segment.where + ": " + said));
    }
}

void KeyRangeTest::stepWithinAMatch_data() { addOrderRows(false); }

void KeyRangeTest::stepWithinAMatch()
{
    // Narrowed to the rows whose rank is the match value, a step finds what
    // it finds unnarrowed, less the rows of other ranks.
    QFETCH(int, order);
    QFETCH(Direction, direction);
    const Order &o = orders[order];
    const KeyRange range(table, o.fields, "\"rank\"");
    for (const QVariant &match : {QVariant(1), QVariant(3), QVariant(7)}) {
        for (qint64 rowid = 1; rowid <= storedRows.size(); ++rowid) {
            const auto [key, nulls] = keyOf(o, rowid);
            const QList<qint64> found = rowsOf(range, direction, range.fromRecord(direction, nulls, rowid, &match));
            QList<qint64> expected;
            for (qint64 beyondRow : beyond(o, direction, key, rowid, false))
                if (storedRows[beyondRow - 1][1] == match)
                    expected << beyondRow;
            QVERIFY2(found == expected, qPrintable("rank " + match.toString() + " from " + rowText(key, rowid) + ": "
                                                   + rowidsText(found) + " instead of " + rowidsText(expected)));
        }
        QList<qint64> all;
        for (qint64 rowid = 1; rowid <= storedRows.size(); ++rowid)
            if (storedRows[rowid - 1][1] == match)
                all << rowid;
        QList<qint64> inOrder = rowsOf(range, direction, range.all(&match));
        std::sort(inOrder.begin(), inOrder.end());
        QCOMPARE(inOrder, all);
    }
}

void KeyRangeTest::aMatchSeeksItsIndexInOrder()
{
    // With an index on the match field and the order's, the rows of one
    // value come straight from it in order: no scan, nothing sorted.
    run("CREATE INDEX byRankThenName ON " + table + " (\"rank\", \"name\")");
    const KeyRange range(table, {{"\"name\""}}, "\"rank\"");
    const QVariant match(3);
    for (const Direction direction : {Direction::Forward, Direction::Backward}) {
        for (const KeyRange::Segment &segment : range.all(&match) + range.fromRecord(direction, {false}, 1, &match)) {
            const QString said = planOf(range, direction, segment);
            QVERIFY2(said.contains("SEARCH") && said.contains("byRankThenName") && !said.contains("TEMP B-TREE"),
                     qPrintable(said));
        }
    }
    run("DROP INDEX byRankThenName");
}

QTEST_GUILESS_MAIN(KeyRangeTest)
#include "KeyRangeTest.moc"
