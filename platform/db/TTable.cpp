/*
 * Gives a navigable, editable view of one SQLite table over a TableConnection. Open finds the file
 * through Database, reads the column declarations, builds the index order as a KeyRange and picks
 * the columns a move reads. Each move asks the KeyRange for WHERE segments and scans them nearest
 * first, passing rows through the filter until one is accepted. Editing copies the current record,
 * read whole, into m_edit and marks the columns set; Post writes only those, in one transaction.
 * Listeners hear each state, record and field change through notify, on a copy of the list.
 */
#include "platform/db/TTable.h"

#include "platform/Failure.h"
#include "platform/db/Database.h"
#include "platform/db/ReplacedFileCheck.h"
#include "platform/db/TableConnection.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace {

// The width in brackets after a character type, "VARCHAR(40)"; 0 where none
// is given. Read by hand: a regular expression here would be the only one
// the program compiles at start-up.
int declaredWidth(const QString &type)
{
    const qsizetype open = type.indexOf('(');
    // The search for ')' starts after '(': "VARCHAR( 40 )" slices " 40 ", trims it to "40" and
    // gives 40, while "NUMERIC(10,2)" holds a comma and gives 0.
    const qsizetype close = type.indexOf(')', open + 1);
    if (open < 0 || close < 0)
        return 0;
    const QStringView digits = QStringView(type).sliced(open + 1, close - open - 1).trimmed();
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return 0;
    // A digit string too long for an int fails to convert and gives 0.
    return digits.toInt();
}

TColumn columnFromDeclaration(const QString &name, const QString &declared)
{
    // The kind a value typed for the column is read as: whole numbers for an
    // INT type, text for a character type or none, a number otherwise.
    TColumn column{name, declared};
    const QString type = declared.toUpper();
    // "VARCHAR(40)" is Text with text affinity and width 40; "INTEGER" is Integer; "FLOATING
    // POINT" holds INT and is Integer too; "BLOB" is Real.
    const bool characters = type.contains("CHAR") || type.contains("CLOB") || type.contains("TEXT");
    if (type.contains("INT"))
        column.kind = TColumn::Kind::Integer;
    else if (characters || type.isEmpty())
        column.kind = TColumn::Kind::Text;
    else
        column.kind = TColumn::Kind::Real;
    // SQLite's own rule: INT before the character types; no type keeps
    // values as they come.
    column.textAffinity = characters && !type.contains("INT");
    if (column.kind == TColumn::Kind::Text)
        column.width = declaredWidth(type);
    return column;
}

} // namespace

// ---------------------------------------------------------------- TField

const TColumn &TField::column() const { return m_table->Columns().at(m_column); }
QVariant TField::value() const { return m_table->ColumnValue(m_column); }

QString TField::asText() const
{
    const QVariant v = value();
    // A null has no text: asText throws where displayText gives an empty string.
    if (v.isNull())
        throw Failure("Invalid variant type conversion");
    return TTable::displayText(v);
}

QString TField::displayText() const { return TTable::displayText(value()); }

// ---------------------------------------------------------------- TTable

TTable::TTable() = default;

TTable::~TTable()
{
    // Close announces the end first; each listener is then told the table is gone, on a copy since
    // it may unhook itself.
    Close();
    const auto listeners = m_listeners;
    for (TDataSetListener *listener : listeners)
        listener->DataSetDestroyed();
}

void TTable::Open(const TableDeclaration &declaration)
{
    // Opening an open table does nothing, even with another declaration.
    if (Active())
        return;
    m_declaration = declaration;
    m_filePath = Database::tablePath(declaration.databaseName, declaration.tableName);
    // A table declared read-only refuses edits with its own message; otherwise the alias's reason,
    // empty when writable, decides how the file is opened.
    m_refusal = declaration.readOnly ? QStringLiteral("Cannot modify a read-only dataset")
                                     : Database::readOnlyReason(declaration.databaseName);
    try {
        m_connection = std::make_unique<TableConnection>(
            m_filePath, m_refusal.isEmpty() ? TableConnection::Mode::ReadWrite : TableConnection::Mode::ReadOnly);
        openColumns();
        openOrder();
        openReads();
        m_state = TDataSetState::Browse;
        m_filtered = false;
        // m_filtered was just cleared, so the first row is read unnarrowed; an empty table sets
        // both ends.
        auto first = scan(Direction::Forward, m_order->all());
        const bool empty = !first;
        moveTo(std::move(first), true, empty);
    } catch (...) {
        // Any failure while opening drops what was made so far, so the table stays inactive before
        // the failure goes on.
        Close();
        throw;
    }
    notify(TDataEvent::ActiveChanged);
}

void TTable::openColumns()
{
    m_columns.clear();
    for (const TableConnection::Column &declared : m_connection->columns())
        m_columns.append(columnFromDeclaration(declared.name, declared.declaredType));
    for (const QString &field : std::as_const(m_declaration.requiredFields))
        m_connection->column(field);
    m_matchColumn = -1;
    m_matchUse = MatchUse::Unknown;
    // Narrowing needs both a field and a value function; otherwise m_matchColumn stays -1 and no
    // match is ever bound.
    if (!m_declaration.filterMatch.field.isEmpty() && m_declaration.filterMatch.value) {
        m_connection->column(m_declaration.filterMatch.field);
        m_matchColumn = FindColumn(m_declaration.filterMatch.field);
    }
}

void TTable::openOrder()
{
    QVector<std::pair<int, int>> keyColumns; // (key position, column)
    for (int column = 0; column < m_connection->columns().size(); ++column)
        if (const int position = m_connection->columns()[column].keyPosition; position > 0)
            keyColumns.append({position, column});

    m_orderColumns.clear();
    // Fields are split at semicolons and trimmed: "Last; First" orders by Last, then First.
    if (!m_declaration.indexFieldNames.isEmpty()) {
        for (const QString &field : m_declaration.indexFieldNames.split(';', Qt::SkipEmptyParts)) {
            m_connection->column(field.trimmed());
            m_orderColumns.append(FindColumn(field.trimmed()));
        }
    } else {
        // The table's own key order: its primary key, then the order of storage.
        std::sort(keyColumns.begin(), keyColumns.end());
        for (const auto &[position, column] : keyColumns)
            m_orderColumns.append(column);
    }
    QVector<KeyRange::Field> orderFields;
    for (int column : std::as_const(m_orderColumns)) {
        const bool text = m_columns[column].kind == TColumn::Kind::Text;
        // Only text columns compare ignoring case; a number column keeps its plain comparison even
        // under ignoreCaseOrder.
        orderFields.append({m_connection->column(m_columns[column].name), m_declaration.ignoreCaseOrder && text});
    }
    m_order = std::make_unique<KeyRange>(
        m_connection->table(), orderFields,
        m_matchColumn < 0 ? QString() : m_connection->column(m_columns[m_matchColumn].name));
}

// A move reads the fields the screen binds, the order's (the next move
// starts from them) and the match's (the filter reads it); every field when
// the screen binds none.
void TTable::openReads()
{
    const bool every = m_declaration.requiredFields.isEmpty();
    m_reads = QVector<bool>(m_columns.size(), every);
    if (!every) {
        for (const QString &field : std::as_const(m_declaration.requiredFields))
            m_reads[FindColumn(field)] = true;
        for (int column : std::as_const(m_orderColumns))
            m_reads[column] = true;
        if (m_matchColumn >= 0)
            m_reads[m_matchColumn] = true;
    }
    m_readColumns.clear();
    QStringList names;
    // When every column is read, m_readColumns and names stay empty, which rowFrom takes as a
    // whole row.
    if (m_reads.contains(false)) {
        for (int column = 0; column < m_columns.size(); ++column) {
            if (m_reads[column]) {
                m_readColumns.append(column);
                names << m_columns[column].name;
            }
        }
    }
    m_readList = m_connection->selectList(names);
}

void TTable::Close()
{
    if (!m_connection)
        return;
    const bool wasActive = Active();
    // The current record and any edit are dropped unposted, so unsaved changes are lost.
    m_current.reset();
    m_edit.reset();
    m_state = TDataSetState::Inactive;
    m_order.reset();
    m_connection.reset();
    if (wasActive)
        notify(TDataEvent::ActiveChanged);
}

void TTable::requireActive() const
{
    if (!Active())
        throw Failure(QString("Cannot perform this operation on a closed dataset"));
}

void TTable::AddListener(TDataSetListener *listener)
{
    if (!m_listeners.contains(listener))
        m_listeners.append(listener);
}

void TTable::RemoveListener(TDataSetListener *listener) { m_listeners.removeOne(listener); }

void TTable::notify(TDataEvent event, const QString &field)
{
    // A copy: a listener may unhook itself while it handles the event.
    const auto listeners = m_listeners;
    for (TDataSetListener *listener : listeners)
        listener->DataEvent(event, field);
}

// ---------------------------------------------------------------- reading

std::unique_ptr<TTable::Row> TTable::rowFrom(const TableRows &rows) const
{
    // Value 0 of every read is the rowid, so fields sit one place later: reading columns 2 and 5,
    // place 0 fills column 2 from value 1.
    ++m_recordsRead;
    auto row = std::make_unique<Row>();
    row->rowid = rows.integer(0);
    row->values.resize(m_columns.size());
    if (m_readColumns.isEmpty()) {
        for (int column = 0; column < m_columns.size(); ++column)
            row->values[column] = rows.value(column + 1);
        row->whole = true;
    } else {
        for (int place = 0; place < m_readColumns.size(); ++place)
            row->values[m_readColumns[place]] = rows.value(place + 1);
    }
    return row;
}

std::unique_ptr<TTable::Row> TTable::readRow(qint64 rowid) const
{
    TableRows rows = m_connection->selectRow(m_readList, rowid);
    return rows.next() ? rowFrom(rows) : nullptr;
}

// The fields a move did not read, read now from the record's row.
const TTable::Row &TTable::whole(const Row &row) const
{
    if (row.whole)
        return row;
    // A row gone from the file leaves the skipped columns null; it is marked whole either way, so
    // it is read at most once.
    TableRows rows = m_connection->selectRow(m_connection->selectList({}), row.rowid);
    if (rows.next()) {
        ++m_recordsRead;
        for (int column = 0; column < m_columns.size(); ++column)
            if (!m_reads[column])
                row.values[column] = rows.value(column + 1);
    }
    row.whole = true;
    return row;
}

// The rows strictly after (or before) a record in index order.
QVector<bool> TTable::orderNulls(const Row &row) const
{
    // One flag per order field, which picks the shape of the segments KeyRange writes.
    QVector<bool> nulls;
    for (int column : std::as_const(m_orderColumns))
        nulls.append(row.values[column].isNull());
    return nulls;
}

QVector<TTable::Segment> TTable::after(Direction direction, const Row &row)
{
    return m_order->fromRecord(direction, orderNulls(row), row.rowid, matchValue());
}

// The value the file narrows the rows to, or null for every row: only while
// filtered, and only where SQLite's equality finds every record the filter
// can accept. A column of text affinity stores text, nulls and blobs; a blob
// that reads as the value would not be found, so a file holding any blob
// there is read whole.
const QVariant *TTable::matchValue()
{
    if (!m_filtered || m_matchColumn < 0)
        return nullptr;
    if (m_matchUse == MatchUse::Unknown) {
        // Decided once per open, since it asks the file about blobs; openColumns resets it to
        // Unknown.
        const bool text = m_columns[m_matchColumn].textAffinity;
        m_matchUse = text && !m_connection->holdsBlobs(m_columns[m_matchColumn].name) ? MatchUse::Used
                                                                                        : MatchUse::Unusable;
    }
    if (m_matchUse == MatchUse::Unusable)
        return nullptr;
    // Bound as text, never as a null: an empty value is still a value.
    const QString value = m_declaration.filterMatch.value();
    // A value function giving a null string binds "", so records with an empty match field are
    // still found.
    m_matchValue = value.isNull() ? QStringLiteral("") : value;
    return &m_matchValue;
}

bool TTable::accepts(const Row &row)
{
    // With no OnFilterRecord handler a filtered table accepts every row, narrowed only by the
    // match.
    if (!m_filtered || !OnFilterRecord)
        return true;
    bool accept = true;
    // While the handler runs, field reads see the candidate row instead of the current one;
    // m_probe is cleared on every exit, a throw included.
    m_probe = &row;
    try {
        OnFilterRecord(*this, accept);
    } catch (...) {
        m_probe = nullptr;
        throw;
    }
    m_probe = nullptr;
    return accept;
}

// The first accepted row of the segments, read in order.
std::unique_ptr<TTable::Row> TTable::scan(Direction direction, const QVector<Segment> &parts)
{
    for (const Segment &part : parts) {
        // Segments come nearest first, so the first accepted row found is the nearest accepted
        // row.
        TableRows rows = m_connection->selectRows(m_readList, part.where, part.binds, m_order->orderBy(direction));
        while (rows.next()) {
            auto row = rowFrom(rows);
            if (accepts(*row))
                return row;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- moving

void TTable::moveTo(std::unique_ptr<Row> row, bool bof, bool eof)
{
    m_current = std::move(row);
    // A missing row sets both ends, whatever was asked.
    m_bof = bof || !m_current;
    m_eof = eof || !m_current;
    notify(TDataEvent::RecordChanged);
}

bool TTable::IsEmpty() const { return !m_current; }

void TTable::settlePending()
{
    // Each move settles a pending edit or key entry first, so the record left behind is saved, or
    // dropped when nothing was set.
    if (Editing()) {
        // Post first lets the controls store text not yet in the record, then
        // writes the record if a field was set, or drops the edit.
        Post();
    } else if (m_state == TDataSetState::SetKey) {
        m_state = TDataSetState::Browse;
        notify(TDataEvent::StateChanged);
    }
}

void TTable::SetFiltered(bool on)
{
    requireActive();
    settlePending();
    // Turning the filter on or off reads again from the first accepted row.
    m_filtered = on;
    First();
}

void TTable::First()
{
    requireActive();
    settlePending();
    auto row = scan(Direction::Forward, m_order->all(matchValue()));
    moveTo(std::move(row), true, false);
}

void TTable::Last()
{
    requireActive();
    settlePending();
    // The order is scanned backward, so its first accepted row is the last one in forward order.
    auto row = scan(Direction::Backward, m_order->all(matchValue()));
    moveTo(std::move(row), false, true);
}

void TTable::Next() { step(Direction::Forward); }

void TTable::Prior() { step(Direction::Backward); }

void TTable::step(Direction direction)
{
    requireActive();
    settlePending();
    // With no current record a step lands nowhere, at both ends.
    if (!m_current)
        return moveTo(nullptr, true, true);
    if (auto row = scan(direction, after(direction, *m_current)))
        return moveTo(std::move(row), false, false);
    // Nothing beyond: stay, now at that end.
    m_bof = direction == Direction::Backward;
    m_eof = direction == Direction::Forward;
    notify(TDataEvent::RecordChanged);
}

// ---------------------------------------------------------------- key search

void TTable::SetKey()
{
    requireActive();
    settlePending();
    // One null per order field: a field left unset searches as null, which sorts before every
    // value.
    m_key = QVector<QVariant>(m_orderColumns.size());
    m_state = TDataSetState::SetKey;
    notify(TDataEvent::StateChanged);
}

void TTable::SetKeyFieldText(const QString &field, const QString &text)
{
    if (m_state != TDataSetState::SetKey)
        throw Failure("Dataset not in edit or insert mode");
    const int column = columnOrFail(field);
    const int part = m_orderColumns.indexOf(column);
    if (part < 0)
        throw Failure(QString("Field '%1' is not part of the index").arg(m_columns[column].name));
    const TColumn &c = m_columns[column];
    // Text beyond a character column's width is cut, and empty text searches as null: width 3
    // turns "Smith" into "Smi".
    const QString cut = c.width > 0 ? text.left(c.width) : text;
    m_key[part] = cut.isEmpty() ? QVariant() : convertText(c, cut);
}

void TTable::GotoNearest()
{
    if (m_state != TDataSetState::SetKey)
        throw Failure("Dataset not in edit or insert mode");
    m_state = TDataSetState::Browse;
    notify(TDataEvent::StateChanged);
    const QVariant *match = matchValue();
    // The smallest rowid, compared inclusively, lets the first segment take every row equal to the
    // key in all fields.
    const auto atOrAfterKey =
        m_order->fromValues(Direction::Forward, m_key, std::numeric_limits<qint64>::min(), true, match);
    if (auto row = scan(Direction::Forward, atOrAfterKey))
        return moveTo(std::move(row), false, false);
    // Nothing at or after the key: the nearest is the last accepted row, with neither end flag
    // set.
    auto last = scan(Direction::Backward, m_order->all(match));
    moveTo(std::move(last), false, false);
}

// ---------------------------------------------------------------- editing

void TTable::Edit()
{
    requireActive();
    if (Editing())
        return;
    // Editing an empty view starts an insert instead.
    if (!m_current)
        return Insert();
    if (!m_refusal.isEmpty())
        throw Failure(m_refusal);
    settlePending();
    // The edit starts from the record read whole, so unset fields show their stored values.
    m_edit = std::make_unique<Row>(whole(*m_current));
    m_setColumns = QVector<bool>(m_columns.size(), false);
    m_modified = false;
    m_state = TDataSetState::Edit;
    notify(TDataEvent::StateChanged);
}

void TTable::Insert()
{
    requireActive();
    if (!m_refusal.isEmpty())
        throw Failure(m_refusal);
    settlePending();
    m_edit = std::make_unique<Row>();
    m_edit->values.resize(m_columns.size());
    m_edit->whole = true;
    m_setColumns = QVector<bool>(m_columns.size(), false);
    m_modified = false;
    m_state = TDataSetState::Insert;
    if (OnNewRecord) {
        OnNewRecord(*this);
        // Values set by OnNewRecord count as defaults: an insert the user left untouched is
        // dropped by Post, not written.
        m_modified = false;
    }
    notify(TDataEvent::StateChanged);
    notify(TDataEvent::RecordChanged);
}

QVariant TTable::convertText(const TColumn &column, const QString &text) const
{
    // Text is kept as typed; numbers parse in the C locale ("1.5", not "1,5"), and a blank number
    // becomes null.
    if (column.kind == TColumn::Kind::Text)
        return text;
    if (text.trimmed().isEmpty())
        return QVariant();
    bool ok = false;
    const QLocale c = QLocale::c();
    if (column.kind == TColumn::Kind::Integer) {
        const qlonglong v = c.toLongLong(text.trimmed(), &ok);
        if (!ok)
            throw Failure(QString("'%1' is not a valid integer value").arg(Failure::quote(text)));
        return v;
    }
    const double v = c.toDouble(text.trimmed(), &ok);
    if (!ok)
        throw Failure(QString("'%1' is not a valid floating point value").arg(Failure::quote(text)));
    return v;
}

void TTable::SetFieldText(const QString &field, const QString &text)
{
    const int column = columnOrFail(field);
    const TColumn &c = m_columns[column];
    // Too long a text is refused here, while SetKeyFieldText cuts it.
    if (c.width > 0 && text.size() > c.width)
        throw Failure(QString("Value of field '%1' is longer than %2 characters").arg(c.name).arg(c.width));
    SetFieldValue(field, convertText(c, text));
}

void TTable::SetFieldValue(const QString &field, const QVariant &value)
{
    if (!Editing())
        throw Failure("Dataset not in edit or insert mode");
    const int column = columnOrFail(field);
    m_edit->values[column] = value;
    m_setColumns[column] = true;
    m_modified = true;
    notify(TDataEvent::FieldChanged, m_columns[column].name);
}

void TTable::Post()
{
    if (!Editing())
        return;
    // UpdateRecord lets bound controls store pending text through SetFieldText before m_modified
    // is checked.
    notify(TDataEvent::UpdateRecord);
    if (!m_modified)
        return Cancel();

    // Only columns set since Edit or Insert are written; the others keep their stored or default
    // values.
    QStringList names;
    QVariantList values;
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_setColumns[c]) {
            names << m_columns[c].name;
            values << m_edit->values[c];
        }
    }
    // Checked before the transaction, so a replaced file gives its own message instead of SQLite's
    // read-only error.
    ReplacedFileCheck::refuseIfReplaced(*m_connection, m_filePath);
    // One transaction per record: all of it is written, or none.
    qint64 rowid = m_edit->rowid;
    try {
        m_connection->begin();
        if (m_state == TDataSetState::Insert)
            rowid = m_connection->insertRow(names, values);
        else if (!m_connection->updateRow(rowid, names, values))
            m_connection->fail("Record not found");
        // An engine failure becomes a TWriteRefused worded by the connection; after any failure
        // the rollback leaves the table still editing.
        m_connection->commit();
    } catch (const EngineFailure &failure) {
        m_connection->rollback();
        throw TWriteRefused(m_connection->refusal(failure));
    } catch (...) {
        m_connection->rollback();
        throw;
    }
    // The record is read back by rowid, so it shows what the file holds; it becomes current even
    // if the filter would refuse it.
    m_current = readRow(rowid);
    m_edit.reset();
    m_modified = false;
    m_state = TDataSetState::Browse;
    notify(TDataEvent::StateChanged);
    notify(TDataEvent::RecordChanged);
}

void TTable::Cancel()
{
    if (!Editing())
        return;
    m_edit.reset();
    m_modified = false;
    m_state = TDataSetState::Browse;
    notify(TDataEvent::StateChanged);
    notify(TDataEvent::RecordChanged);
}

// ---------------------------------------------------------------- fields

int TTable::FindColumn(const QString &name) const
{
    // Names match ignoring case; the first match wins.
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

int TTable::columnOrFail(const QString &name) const
{
    const int column = FindColumn(name);
    if (column < 0)
        throw Failure(QString("Field '%1' not found").arg(name));
    return column;
}

TField TTable::FieldByName(const QString &name) const { return TField(this, columnOrFail(name)); }

const TTable::Row *TTable::visibleRow() const
{
    // The row under the filter comes first, then the edit, then the current record.
    if (m_probe)
        return m_probe;
    if (m_edit && Editing())
        return m_edit.get();
    return m_current.get();
}

QVariant TTable::ColumnValue(int column) const
{
    const Row *row = visibleRow();
    if (!row || column < 0 || column >= row->values.size())
        return QVariant();
    // A field the move skipped is read on demand, filling the whole row for later reads.
    if (!row->whole && !m_reads[column])
        return whole(*row).values[column];
    return row->values[column];
}

QString TTable::displayText(const QVariant &value)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest form that reads back as the same double: 0.1 shows as "0.1", not
        // "0.10000000000000001".
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

// ---------------------------------------------------------------- whole table

int TTable::RecordCount() const
{
    requireActive();
    return int(m_connection->countRows());
}

QVector<QVector<QVariant>> TTable::Records(int firstRow, int count) const
{
    requireActive();
    // Reads every column of count rows from firstRow on, in index order, without the filter and
    // without moving the current record.
    TableRows rows = m_connection->selectRowsAt(m_connection->selectList({}), m_order->orderBy(Direction::Forward),
                                                firstRow, count);
    QVector<QVector<QVariant>> records;
    while (rows.next()) {
        QVector<QVariant> values(m_columns.size());
        for (int column = 0; column < m_columns.size(); ++column)
            values[column] = rows.value(column + 1);
        records.append(values);
    }
    return records;
}

int TTable::RecNo() const
{
    if (!m_current)
        return -1;
    qint64 before = 0;
    // The position is the number of rows before the record in index order, counted segment by
    // segment, with no filter or match.
    for (const Segment &part : m_order->fromRecord(Direction::Backward, orderNulls(*m_current), m_current->rowid))
        before += m_connection->countRows(part.where, part.binds);
    return int(before);
}

void TTable::MoveTo(int row)
{
    requireActive();
    settlePending();
    // The row at that position in index order, unfiltered; a position past the end leaves the
    // current record as it is.
    TableRows rows = m_connection->selectRowsAt(m_readList, m_order->orderBy(Direction::Forward), row, 1);
    if (rows.next())
        moveTo(rowFrom(rows), false, false);
}
