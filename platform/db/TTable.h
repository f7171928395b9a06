#pragma once

#include "platform/Failure.h"
#include "platform/db/KeyRange.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

class TTable;

// What a table tells its data sources.
enum class TDataEvent {
    ActiveChanged,   // opened or closed
    RecordChanged,   // another record is current, or the view was re-read
    StateChanged,    // browse / edit / insert / set-key
    FieldChanged,    // a field of the record in edit got a new value
    UpdateRecord,    // about to post: controls store their pending text now
};

enum class TDataSetState { Inactive, Browse, Edit, Insert, SetKey };

// What hears a table's events: its data sources. Plain calls, so that a
// failure thrown while an event is handled (a control refusing its text as
// the record posts) travels back to the caller of the table's operation.
class TDataSetListener {
public:
    virtual void DataEvent(TDataEvent event, const QString &field) = 0;
    // The table is being destroyed: forget it.
    virtual void DataSetDestroyed() = 0;

protected:
    ~TDataSetListener() = default;
};

class TableConnection;
class TableRows;

// A record the table file would not take. The text says which file, why, and
// what the user can do about it; the record stays in edit.
class TWriteRefused : public Failure {
public:
    using Failure::Failure;
};

// One column of the table as declared.
struct TColumn {
    QString name;
    QString declaredType;
    enum class Kind { Integer, Real, Text } kind = Kind::Text;
    int width = 0;        // characters, 0 = no limit (from VARCHAR(n) / CHAR(n))
    bool textAffinity = false;   // SQLite stores its values as text (a number is turned into text)
    bool numeric() const { return kind != Kind::Text; }
};

// The part of a record filter that the table file can answer: the filter
// accepts only records whose field holds, as text, the value asked for when
// the filter reads. The cursor then reads only those records (on an index
// led by the field, one seek); the filter still decides on each.
struct TFilterMatch {
    QString field;
    std::function<QString()> value;
};

// What a screen declares of its table; TTable::Open takes it whole.
struct TableDeclaration {
    QString databaseName;              // the alias, e.g. "Baseball"
    QString tableName;                 // file name within the alias folder, e.g. "BTRMAST.DB"
    QString indexFieldNames;           // e.g. "LST_NM_97;FRST_NM_97"; empty = the table's own key order
    // Read-only tables, and every table of an alias that may not be written,
    // open read-only and refuse edits.
    bool readOnly = true;
    // Text fields of the index order compare ignoring letter case (A to Z,
    // as SQLite's NOCASE), so that "Martinez" and "MARTINEZ" sort together.
    bool ignoreCaseOrder = false;
    // The fields the screen binds: Open() fails naming the first missing one,
    // and a move reads these (with the order's), not whole records. Empty:
    // every field.
    QStringList requiredFields;
    TFilterMatch filterMatch;          // empty field: the filter is the handler's alone
};

// A field of the table's current record (or of the record under test while the
// record filter runs). Cheap to copy; valid while its table is open.
class TField {
public:
    TField(const TTable *table, int column) : m_table(table), m_column(column) {}

    const TColumn &column() const;
    const QString &name() const { return column().name; }
    int width() const { return column().width; }
    QVariant value() const;
    bool isNull() const { return value().isNull(); }
    // The value as text; a failure "Invalid variant type conversion" for a null.
    QString asText() const;
    // The default display text: "" for a null (see TTable::displayText).
    QString displayText() const;

private:
    const TTable *m_table;
    int m_column;
};

// A cursor over the one table held by a table file of a database folder.
//
// The cursor never holds the table in memory: every move asks SQLite for the
// rows after (or before) the current key in index order and passes them to the
// record filter one at a time, so a move costs what it touches. A declared
// filter match narrows what SQLite hands over to the rows that can pass.
class TTable {
public:
    using FilterRecord = std::function<void(TTable &table, bool &accept)>;

    TTable();
    ~TTable();
    TTable(const TTable &) = delete;
    TTable &operator=(const TTable &) = delete;

    FilterRecord OnFilterRecord;
    // Runs as a new record comes into insert: the values it sets are
    // written with the record, but alone they do not make it modified.
    std::function<void(TTable &table)> OnNewRecord;

    // Opens the table as declared and makes the first record (index order,
    // unfiltered) current. Failures name the file: missing, not a database,
    // no table, a missing field, locked by another process.
    void Open(const TableDeclaration &declaration);
    void Close();
    bool Active() const { return m_state != TDataSetState::Inactive; }
    const TableDeclaration &Declaration() const { return m_declaration; }
    bool ReadOnly() const { return m_declaration.readOnly; }
    QString filePath() const { return m_filePath; }

    // Switching the filter on (also when already on) settles a pending
    // edit or key entry, then moves to the first accepted record.
    bool Filtered() const { return m_filtered; }
    void SetFiltered(bool on);

    void First();
    void Prior();
    void Next();
    void Last();
    bool Bof() const { return m_bof; }
    bool Eof() const { return m_eof; }
    bool IsEmpty() const;          // the view has no current record
    TDataSetState State() const { return m_state; }

    // Nearest-key search on the index order: SetKey() enters key entry with a
    // cleared key, SetKeyFieldText() sets one key field (cut to the column's
    // width), GotoNearest() moves to the first accepted record at or after
    // the key, else to the last accepted record, else leaves the view empty.
    void SetKey();
    void SetKeyFieldText(const QString &field, const QString &text);
    void GotoNearest();

    // Editing.
    void Edit();                   // the current record into edit
    void Insert();                 // a new empty record into edit
    void Post();                   // one transaction; on failure stays in edit
    void Cancel();
    bool Modified() const { return m_modified; }
    void SetFieldText(const QString &field, const QString &text);
    void SetFieldValue(const QString &field, const QVariant &value);

    // Fields by name, ignoring letter case only; a failure naming the field
    // and the table when there is none.
    TField FieldByName(const QString &name) const;
    int FindColumn(const QString &name) const;   // -1 when missing
    const QVector<TColumn> &Columns() const { return m_columns; }
    QVariant ColumnValue(int column) const;

    // The unfiltered table in the cursor's order, for the grid; a row number
    // is the place of a record in that order (0-based).
    int RecordCount() const;
    QVector<QVector<QVariant>> Records(int firstRow, int count) const;
    int RecNo() const;             // row of the current record, -1 when none
    void MoveTo(int row);          // make the record at that row current

    // Records read from the table file since it was opened: what a move cost.
    qint64 RecordsRead() const { return m_recordsRead; }

    // The default display text of a value: integers in decimal, reals in the
    // shortest form that reads back the same, text as stored, null as "".
    static QString displayText(const QVariant &value);

    void AddListener(TDataSetListener *listener);
    void RemoveListener(TDataSetListener *listener);

private:
    // A record as read: the fields the table reads on a move; the others are
    // read when first asked for.
    struct Row {
        qint64 rowid = 0;
        mutable QVector<QVariant> values;
        mutable bool whole = false;
    };
    using Direction = KeyRange::Direction;
    using Segment = KeyRange::Segment;

    void openColumns();
    void openOrder();
    void openReads();
    void requireActive() const;
    bool Editing() const { return m_state == TDataSetState::Edit || m_state == TDataSetState::Insert; }
    void settlePending();
    void moveTo(std::unique_ptr<Row> row, bool bof, bool eof);
    void step(Direction direction);
    std::unique_ptr<Row> scan(Direction direction, const QVector<Segment> &parts);
    const QVariant *matchValue();
    QVector<bool> orderNulls(const Row &row) const;   // by order field: whether the row holds a null
    QVector<Segment> after(Direction direction, const Row &row);
    std::unique_ptr<Row> readRow(qint64 rowid) const;
    std::unique_ptr<Row> rowFrom(const TableRows &rows) const;
    const Row &whole(const Row &row) const;
    bool accepts(const Row &row);
    const Row *visibleRow() const;
    int columnOrFail(const QString &name) const;
    void notify(TDataEvent event, const QString &field = QString());
    QVariant convertText(const TColumn &column, const QString &text) const;

    TableDeclaration m_declaration;
    QString m_filePath;
    QString m_refusal;                // why an edit is refused; empty when the table may be written
    std::unique_ptr<TableConnection> m_connection;
    std::unique_ptr<KeyRange> m_order;
    QVector<TColumn> m_columns;
    QVector<int> m_orderColumns;  // indexes into m_columns, then rowid
    QVector<int> m_readColumns;   // what a move reads, after the rowid; empty: every column
    QVector<bool> m_reads;        // by column: whether a move reads it
    QString m_readList;           // the same, as the connection selects them
    // The declared match: its column, and whether the file can answer it
    // (unknown until first used).
    int m_matchColumn = -1;
    enum class MatchUse { Unknown, Used, Unusable } m_matchUse = MatchUse::Unknown;
    QVariant m_matchValue;
    QVector<TDataSetListener *> m_listeners;
    TDataSetState m_state = TDataSetState::Inactive;
    bool m_filtered = false;
    bool m_bof = true;
    bool m_eof = true;
    bool m_modified = false;
    std::unique_ptr<Row> m_current;   // null when the view is empty
    std::unique_ptr<Row> m_edit;      // the record in edit / insert
    QVector<bool> m_setColumns;       // fields set during the edit
    QVector<QVariant> m_key;          // key entry buffer
    const Row *m_probe = nullptr;     // the record under test while filtering
    mutable qint64 m_recordsRead = 0;
};
