/*
 * Answers the bound field's value and column for the linked table's current record, and turns
 * table events into the control's optional callbacks. The column index is cached. It is looked up
 * again only when the table or FieldName changes, or after activeChanged clears the cache.
 */
#include "platform/controls/TFieldDataLink.h"

int TFieldDataLink::columnIndex(const TTable &table) const
{
    if (m_foundIn != &table || m_foundName != FieldName) {
        m_foundIn = &table;
        m_foundName = FieldName;
        // A negative result, meaning no such column, is cached too, so a missing field is not
        // searched for again on each call.
        m_found = table.FindColumn(FieldName);
    }
    return m_found;
}

QVariant TFieldDataLink::fieldValue() const
{
    TTable *table = DataSet();
    if (!table || !table->Active())
        return QVariant();
    return table->ColumnValue(columnIndex(*table));
}

const TColumn *TFieldDataLink::column() const
{
    TTable *table = DataSet();
    if (!table || !table->Active())
        return nullptr;
    const int c = columnIndex(*table);
    return c < 0 ? nullptr : &table->Columns().at(c);
}

bool TFieldDataLink::editing() const
{
    TTable *table = DataSet();
    return table && (table->State() == TDataSetState::Edit || table->State() == TDataSetState::Insert);
}

void TFieldDataLink::activeChanged()
{
    // Opened again, the table may have other columns.
    m_foundIn = nullptr;
    if (onDataChange)
        onDataChange();
}

void TFieldDataLink::recordChanged(const QString &field)
{
    // The name is matched without regard to case, so a control bound through a differently cased
    // name still refreshes.
    if ((field.isEmpty() || field.compare(FieldName, Qt::CaseInsensitive) == 0) && onDataChange)
        onDataChange();
}

void TFieldDataLink::editingChanged()
{
    if (onEditingChange)
        onEditingChange();
}

void TFieldDataLink::updateData()
{
    if (onUpdateData)
        onUpdateData();
}
