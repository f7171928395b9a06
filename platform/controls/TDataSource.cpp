/*
 * Keeps the registration between data links and their data source, and between a data source and
 * the table it listens to. Changing a link's source, the source's table, or that table's life ends
 * with ActiveChanged so the controls refresh. DataEvent turns each table event into one call on
 * each link, in the order the links were attached.
 */
#include "platform/controls/TDataSource.h"

TDataLink::~TDataLink() { SetDataSource(nullptr); }

void TDataLink::SetDataSource(TDataSource *source)
{
    // Setting the same source again neither unhooks the link nor calls activeChanged.
    if (m_source == source)
        return;
    if (m_source)
        m_source->m_links.removeOne(this);
    m_source = source;
    if (m_source)
        m_source->m_links.append(this);
    // This runs even when the new source is null, so the control clears itself.
    activeChanged();
}

TTable *TDataLink::DataSet() const { return m_source ? m_source->DataSet() : nullptr; }

TDataSource::TDataSource(QObject *parent) : QObject(parent) {}

TDataSource::~TDataSource()
{
    if (m_table)
        m_table->RemoveListener(this);
    // Links outlive their source only during teardown: let them forget it.
    for (TDataLink *link : std::as_const(m_links))
        link->m_source = nullptr;
}

void TDataSource::SetDataSet(TTable *table)
{
    if (m_table)
        m_table->RemoveListener(this);
    m_table = table;
    if (m_table)
        m_table->AddListener(this);
    DataEvent(TDataEvent::ActiveChanged, QString());
}

void TDataSource::DataSetDestroyed()
{
    // The table is already gone, so RemoveListener is not called on it.
    m_table = nullptr;
    DataEvent(TDataEvent::ActiveChanged, QString());
}

TTable *TDataSource::OpenDataSet(const TableDeclaration &declaration)
{
    // If Open throws, the new table is freed and the source keeps its old table.
    auto table = std::make_unique<TTable>();
    table->Open(declaration);
    m_ownTable = std::move(table);
    SetDataSet(m_ownTable.get());
    return m_table;
}

bool TDataSource::Edit()
{
    if (!m_table || !m_table->Active() || m_table->ReadOnly())
        return false;
    // A record already in edit or insert counts as editable without calling Edit again.
    if (m_table->State() == TDataSetState::Edit || m_table->State() == TDataSetState::Insert)
        return true;
    if (!AutoEdit)
        return false;
    m_table->Edit();
    return true;
}

void TDataSource::DataEvent(TDataEvent event, const QString &field)
{
    // A copy: a link may unhook itself while it handles the event.
    const auto links = m_links;
    for (TDataLink *link : links) {
        switch (event) {
        case TDataEvent::ActiveChanged: link->activeChanged(); break;
        case TDataEvent::RecordChanged: link->recordChanged(QString()); break;
        case TDataEvent::FieldChanged: link->recordChanged(field); break;
        case TDataEvent::StateChanged: link->editingChanged(); break;
        case TDataEvent::UpdateRecord: link->updateData(); break;
        }
    }
}
