#pragma once

#include "platform/db/TTable.h"

#include <QObject>
#include <QVector>

class TDataSource;

// The link a data-aware control owns: the data source hands it every event of
// the table. A control overrides what it needs.
class TDataLink {
public:
    virtual ~TDataLink();
    TDataSource *DataSource() const { return m_source; }
    void SetDataSource(TDataSource *source);
    TTable *DataSet() const;

    virtual void activeChanged() {}
    virtual void recordChanged(const QString & /*field*/) {}   // empty field = whole record
    virtual void editingChanged() {}
    virtual void updateData() {}       // store pending control text into the record

private:
    friend class TDataSource;
    TDataSource *m_source = nullptr;
};

// Joins one table to its controls: the table calls it on every change, and it
// hands each event to the links of its controls.
class TDataSource : public QObject, private TDataSetListener {
    Q_OBJECT

public:
    explicit TDataSource(QObject *parent = nullptr);
    ~TDataSource() override;

    TTable *DataSet() const { return m_table; }
    void SetDataSet(TTable *table);
    // A screen's own table, owned by this data source: made from the
    // declaration, opened and joined.
    TTable *OpenDataSet(const TableDeclaration &declaration);
    // With AutoEdit, the first change typed into a control puts the record
    // into edit, or starts a new record when the view is empty.
    bool AutoEdit = true;
    // Asks for edit on behalf of a control; false when the record cannot be
    // edited (no table, read-only).
    bool Edit();

private:
    friend class TDataLink;
    void DataEvent(TDataEvent event, const QString &field) override;
    void DataSetDestroyed() override;

    TTable *m_table = nullptr;
    std::unique_ptr<TTable> m_ownTable;
    QVector<TDataLink *> m_links;
};
