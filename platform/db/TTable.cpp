#include "platform/db/TTable.h"

#include "platform/Failure.h"
#include "platform/db/Database.h"
#include "platform/db/ReplacedFileCheck.h"
#include "platform/db/TableConnection.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>

#include <limits>

namespace {

TColumn columnFromDeclaration(const QString &name, const QString &declared)
{
    // The kind a value typed for the column is read as: whole numbers for an
    // INT type, text for a character type or none, a number otherwise.
    TColumn column{name, declared};
    const QString type = declared.toUpper();
    if (type.contains("INT"))
        column.kind = TColumn::Kind::Integer;
    else if (type.contains("CHAR") || type.contains("CLOB") || type.contains("TEXT") || type.isEmpty())
        column.kind = TColumn::Kind::Text;
    else
        column.kind = TColumn::Kind::Real;
    static const QRegularExpression width(R"(\(\s*(\d+)\s*\))");
    if (column.kind == TColumn::Kind::Text) {
        const auto match = width.match(type);
        if (match.hasMatch())
            column.width = match.captured(1).toInt();
    }
    return column;
}

// Finishes a result set on every way out: a half-read SELECT holds a read lock.
struct FinishGuard {
    QSqlQuery &query;
    ~FinishGuard() { query.finish(); }
};

} // namespace

// ---------------------------------------------------------------- TField

const TColumn &TField::column() const { return m_table->Columns().at(m_column); }
QVariant TField::value() const { return m_table->ColumnValue(m_column); }

QString TField::asText() const
{
    const QVariant v = value();
    if (v.isNull())
        throw Failure("Invalid variant type conversion");
    return TTable::displayText(v);
}

QString TField::displayText() const { return TTable::displayText(value()); }

// ---------------------------------------------------------------- TTable

TTable::TTable() = default;

TTable::~TTable()
{
    Close();
    const auto listeners = m_listeners;
    for (TDataSetListener *listener : listeners)
        listener->DataSetDestroyed();
}

void TTable::Open()
{
    if (Active())
        return;
    m_filePath = Database::tablePath(DatabaseName, TableName);
    m_refusal = ReadOnly ? QStringLiteral("Cannot modify a read-only dataset") : Database::readOnlyReason(DatabaseName);
    try {
        m_connection = std::make_unique<TableConnection>(
            m_filePath, m_refusal.isEmpty() ? TableConnection::Mode::ReadWrite : TableConnection::Mode::ReadOnly);
        QVector<std::pair<int, int>> keyColumns; // (key position, column)
        m_columns.clear();
        for (const TableConnection::Column &declared : m_connection->columns()) {
            m_columns.append(columnFromDeclaration(declared.name, declared.declaredType));
            if (declared.keyPosition > 0)
                keyColumns.append({declared.keyPosition, int(m_columns.size() - 1)});
        }

        for (const QString &field : RequiredFields)
            m_connection->column(field);

        m_orderColumns.clear();
        if (!IndexFieldNames.isEmpty()) {
            for (const QString &field : IndexFieldNames.split(';', Qt::SkipEmptyParts)) {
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
        for (int column : m_orderColumns) {
            const bool text = m_columns[column].kind == TColumn::Kind::Text;
            orderFields.append({m_connection->column(m_columns[column].name), IgnoreCaseOrder && text});
        }
        m_order = std::make_unique<KeyRange>(m_connection->table(), orderFields);

        m_state = TDataSetState::Browse;
        m_filtered = false;
        auto first = scan(Direction::Forward, {Segment{}});
        const bool empty = !first;
        moveTo(std::move(first), true, empty);
    } catch (...) {
        Close();
        throw;
    }
    notify(TDataEvent::ActiveChanged);
}

void TTable::Close()
{
    if (!m_connection)
        return;
    const bool wasActive = Active();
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

std::unique_ptr<TTable::Row> TTable::rowFrom(const QSqlQuery &query) const
{
    auto row = std::make_unique<Row>();
    row->rowid = query.value(0).toLongLong();
    row->values.resize(m_columns.size());
    for (int c = 0; c < m_columns.size(); ++c)
        row->values[c] = query.value(c + 1);
    return row;
}

QString TTable::selectAll() const { return "SELECT rowid, * FROM " + m_connection->table(); }

std::unique_ptr<TTable::Row> TTable::readRow(qint64 rowid) const
{
    QSqlQuery query = m_connection->prepare(selectAll() + " WHERE rowid = ?");
    FinishGuard guard{query};
    m_connection->exec(query, {rowid});
    return query.next() ? rowFrom(query) : nullptr;
}

// The rows strictly after (or before) a record in index order.
QVector<TTable::Segment> TTable::after(Direction direction, const Row &row) const
{
    QVector<bool> nulls;
    for (int column : m_orderColumns)
        nulls.append(row.values[column].isNull());
    return m_order->fromRecord(direction, nulls, row.rowid);
}

bool TTable::accepts(const Row &row)
{
    if (!m_filtered || !OnFilterRecord)
        return true;
    bool accept = true;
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
        QSqlQuery query = m_connection->prepare(
            selectAll() + (part.where.isEmpty() ? QString() : " WHERE " + part.where) + m_order->orderBy(direction));
        FinishGuard guard{query};
        m_connection->exec(query, part.binds);
        while (query.next()) {
            auto row = rowFrom(query);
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
    m_bof = bof || !m_current;
    m_eof = eof || !m_current;
    notify(TDataEvent::RecordChanged);
}

bool TTable::IsEmpty() const { return !m_current; }

void TTable::settlePending()
{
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
    m_filtered = on;
    First();
}

void TTable::First()
{
    requireActive();
    settlePending();
    auto row = scan(Direction::Forward, {Segment{}});
    moveTo(std::move(row), true, false);
}

void TTable::Last()
{
    requireActive();
    settlePending();
    auto row = scan(Direction::Backward, {Segment{}});
    moveTo(std::move(row), false, true);
}

void TTable::Next() { step(Direction::Forward); }

void TTable::Prior() { step(Direction::Backward); }

void TTable::step(Direction direction)
{
    requireActive();
    settlePending();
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
    const QString cut = c.width > 0 ? text.left(c.width) : text;
    m_key[part] = cut.isEmpty() ? QVariant() : convertText(c, cut);
}

void TTable::GotoNearest()
{
    if (m_state != TDataSetState::SetKey)
        throw Failure("Dataset not in edit or insert mode");
    m_state = TDataSetState::Browse;
    notify(TDataEvent::StateChanged);
    const auto atOrAfterKey = m_order->fromValues(Direction::Forward, m_key, std::numeric_limits<qint64>::min(), true);
    if (auto row = scan(Direction::Forward, atOrAfterKey))
        return moveTo(std::move(row), false, false);
    auto last = scan(Direction::Backward, {Segment{}});
    moveTo(std::move(last), false, false);
}

// ---------------------------------------------------------------- editing

void TTable::Edit()
{
    requireActive();
    if (Editing())
        return;
    if (!m_current)
        return Insert();
    if (!m_refusal.isEmpty())
        throw Failure(m_refusal);
    settlePending();
    m_edit = std::make_unique<Row>(*m_current);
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
    m_setColumns = QVector<bool>(m_columns.size(), false);
    m_modified = false;
    m_state = TDataSetState::Insert;
    if (OnNewRecord) {
        OnNewRecord(*this);
        m_modified = false;
    }
    notify(TDataEvent::StateChanged);
    notify(TDataEvent::RecordChanged);
}

QVariant TTable::convertText(const TColumn &column, const QString &text) const
{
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
    notify(TDataEvent::UpdateRecord);
    if (!m_modified)
        return Cancel();

    QStringList names;
    QVariantList values;
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_setColumns[c]) {
            names << m_connection->column(m_columns[c].name);
            values << m_edit->values[c];
        }
    }
    QString sql;
    if (m_state == TDataSetState::Edit) {
        QStringList assignments;
        for (const QString &name : names)
            assignments << name + " = ?";
        sql = "UPDATE " + m_connection->table() + " SET " + assignments.join(", ") + " WHERE rowid = ?";
        values << m_edit->rowid;
    } else {
        sql = "INSERT INTO " + m_connection->table() + " (" + names.join(", ") + ") VALUES ("
              + QStringList(names.size(), "?").join(", ") + ")";
    }

    ReplacedFileCheck::refuseIfReplaced(*m_connection, m_filePath);
    // One transaction per record: all of it is written, or none.
    qint64 rowid = m_edit->rowid;
    try {
        m_connection->begin();
        QSqlQuery query = m_connection->prepare(sql);
        m_connection->exec(query, values);
        if (m_state == TDataSetState::Insert)
            rowid = query.lastInsertId().toLongLong();
        else if (query.numRowsAffected() != 1)
            m_connection->fail("Record not found");
        query.finish();
        m_connection->commit();
    } catch (const EngineFailure &failure) {
        m_connection->rollback();
        refuseWrite(failure);
    } catch (...) {
        m_connection->rollback();
        throw;
    }
    m_current = readRow(rowid);
    m_edit.reset();
    m_modified = false;
    m_state = TDataSetState::Browse;
    notify(TDataEvent::StateChanged);
    notify(TDataEvent::RecordChanged);
}

void TTable::refuseWrite(const EngineFailure &failure) const
{
    enum : int { busy = 5, locked = 6, readOnly = 8, ioError = 10, full = 13, cantOpen = 14, constraint = 19 };
    const QFileInfo file(m_filePath);
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    QString advice;
    switch (failure.code()) {
    case busy:
    case locked:
        advice = "another program is using the table; try again when it has finished";
        break;
    case readOnly:
    case cantOpen:
        // SQLite writes its journal beside the table: the folder must take new files.
        if (!QFileInfo(file.absolutePath()).isWritable())
            advice = QString("the folder %1 must be writable").arg(folder);
        else if (!file.isWritable())
            advice = "the file is read-only";
        else
            advice = "the file cannot be written";
        break;
    case full:
        advice = "the disk is full";
        break;
    case ioError:
        advice = "the file cannot be written";
        break;
    case constraint:
        advice = failure.reason().contains("UNIQUE") ? "another record already has this value"
                                                     : "the table does not accept this change";
        break;
    default:
        advice = "the table refused the change";
        break;
    }
    throw TWriteRefused(QString("Cannot save to the table file \"%1\": %2 (%3).")
                            .arg(QDir::toNativeSeparators(m_filePath), advice, failure.reason()));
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
    return row->values[column];
}

QString TTable::displayText(const QVariant &value)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

// ---------------------------------------------------------------- whole table

int TTable::RecordCount() const
{
    requireActive();
    QSqlQuery query = m_connection->prepare("SELECT COUNT(*) FROM " + m_connection->table());
    FinishGuard guard{query};
    m_connection->exec(query);
    return query.next() ? query.value(0).toInt() : 0;
}

QVector<QVector<QVariant>> TTable::Records(int firstRow, int count) const
{
    requireActive();
    QSqlQuery query = m_connection->prepare(selectAll() + m_order->orderBy(Direction::Forward) + " LIMIT ? OFFSET ?");
    FinishGuard guard{query};
    m_connection->exec(query, {count, firstRow});
    QVector<QVector<QVariant>> rows;
    while (query.next())
        rows.append(rowFrom(query)->values);
    return rows;
}

int TTable::RecNo() const
{
    if (!m_current)
        return -1;
    int before = 0;
    for (const Segment &part : after(Direction::Backward, *m_current)) {
        QSqlQuery query = m_connection->prepare("SELECT COUNT(*) FROM " + m_connection->table() + " WHERE " + part.where);
        FinishGuard guard{query};
        m_connection->exec(query, part.binds);
        if (query.next())
            before += query.value(0).toInt();
    }
    return before;
}

void TTable::MoveTo(int row)
{
    requireActive();
    settlePending();
    QSqlQuery query = m_connection->prepare(selectAll() + m_order->orderBy(Direction::Forward) + " LIMIT 1 OFFSET ?");
    FinishGuard guard{query};
    m_connection->exec(query, {row});
    if (query.next())
        moveTo(rowFrom(query), false, false);
}
