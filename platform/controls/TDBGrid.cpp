#include "platform/controls/TDBGrid.h"

#include "platform/forms/Application.h"
#include "platform/forms/Look.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QStyledItemDelegate>

namespace {

// Rows read from the table at a time.
constexpr int fetchBlock = 64;
// The indicator column: narrow, its marker drawn in a small font.
constexpr int indicatorWidth = 11;
constexpr int indicatorFontPixels = 9;

// Room the style leaves beside a cell's text, either side.
int cellTextMargin(const QWidget *grid)
{
    return grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
}

// The indicator column: one fixed width, every row one fixed height. Qt's
// header would measure the marker text of up to two hundred rows for its size
// each time the current record moves; here nothing needs measuring.
class IndicatorColumn final : public QHeaderView {
public:
    explicit IndicatorColumn(QWidget *parent) : QHeaderView(Qt::Vertical, parent)
    {
        setSectionsClickable(true);
        setSectionResizeMode(QHeaderView::Fixed);
        setFixedWidth(indicatorWidth);
        setHighlightSections(false);
        setDefaultAlignment(Qt::AlignCenter);
        setTextElideMode(Qt::ElideNone);
        setMinimumSectionSize(1);
    }

protected:
    QSize sectionSizeFromContents(int) const override { return {indicatorWidth, defaultSectionSize()}; }
};

// Room the style leaves beside a title's text, either side.
int titleTextMargin(const QWidget *titles)
{
    return titles->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titles);
}

// A cell whose text is wider than its column shows it condensed to fit.
class FittingCells final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int width = option->rect.width() - 2 * cellTextMargin(option->widget);
        option->font = Look::fittedFont(option->font, option->text, width);
        option->fontMetrics = QFontMetrics(option->font);
    }
};

// The title row: a title wider than its column shows condensed to fit.
class FittingTitles final : public QHeaderView {
public:
    explicit FittingTitles(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
    {
        setTextElideMode(Qt::ElideNone);
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int section) const override
    {
        const QString title = model()->headerData(section, orientation()).toString();
        painter->setFont(Look::fittedFont(font(), title, rect.width() - 2 * titleTextMargin(this)));
        QHeaderView::paintSection(painter, rect, section);
    }
};

} // namespace

// ---------------------------------------------------------------- the model

const QString TDBGridModel::indicator = QString(QChar(0x25B6));

class TDBGridModel::Link : public TDataLink {
public:
    explicit Link(TDBGridModel *model) : m_model(model) {}
    void activeChanged() override { m_model->reload(); }
    void recordChanged(const QString &field) override
    {
        // A field typed into a record in edit is not shown before it is posted.
        if (field.isEmpty())
            m_model->recordChanged();
    }

private:
    TDBGridModel *m_model;
};

TDBGridModel::TDBGridModel(QObject *parent) : QAbstractTableModel(parent), m_link(std::make_unique<Link>(this)) {}

TDBGridModel::~TDBGridModel() = default;

void TDBGridModel::SetDataSource(TDataSource *source) { m_link->SetDataSource(source); }

void TDBGridModel::SetFields(const QStringList &fields)
{
    m_fields = fields;
    reload();
}

TTable *TDBGridModel::table() const
{
    TTable *table = m_link->DataSet();
    return table && table->Active() ? table : nullptr;
}

void TDBGridModel::reload()
{
    TTable *source = table();
    QVector<int> columns;
    for (const QString &field : std::as_const(m_fields))
        columns.append(source ? source->FindColumn(field) : -1);
    const int count = source ? source->RecordCount() : 0;

    beginResetModel();
    m_tableColumns = columns;
    m_rows.clear();
    m_recordCount = count;
    m_currentRow = -1;
    endResetModel();
    followCurrentRecord();
}

void TDBGridModel::recordChanged()
{
    TTable *source = table();
    if (!source || source->State() != TDataSetState::Browse)
        return followCurrentRecord();
    // A record posted or deleted through the table: read the rows again.
    if (source->RecordCount() != m_recordCount)
        return reload();
    followCurrentRecord();

    // The current record may have been posted with new values.
    if (m_currentRow < 0 || m_currentRow >= m_rows.size())
        return;
    QVector<QVariant> &row = m_rows[m_currentRow];
    bool changed = false;
    for (int section = 0; section < m_tableColumns.size(); ++section) {
        const QVariant value = source->ColumnValue(m_tableColumns[section]);
        if (row[section] != value) {
            row[section] = value;
            changed = true;
        }
    }
    if (changed)
        emit dataChanged(index(m_currentRow, 0), index(m_currentRow, columnCount() - 1));
}

void TDBGridModel::followCurrentRecord()
{
    TTable *source = table();
    const int row = source && !source->IsEmpty() ? source->RecNo() : -1;
    if (row >= m_rows.size())
        fetch(row + 1 - int(m_rows.size()));
    if (row == m_currentRow)
        return;
    const int previous = m_currentRow;
    m_currentRow = row;
    if (previous >= 0 && previous < m_rows.size())
        emit headerDataChanged(Qt::Vertical, previous, previous);
    if (row >= 0 && row < m_rows.size())
        emit headerDataChanged(Qt::Vertical, row, row);
    emit currentRowChanged(row);
}

void TDBGridModel::fetch(int count)
{
    TTable *source = table();
    const int first = int(m_rows.size());
    // Whole blocks, never beyond the table's end.
    count = qMin(qMax(count, fetchBlock), m_recordCount - first);
    if (!source || count <= 0)
        return;
    const auto records = source->Records(first, count);
    if (records.isEmpty()) {
        // The table is shorter than it was: nothing more to read.
        m_recordCount = first;
        return;
    }
    beginInsertRows(QModelIndex(), first, first + int(records.size()) - 1);
    for (const auto &record : records) {
        QVector<QVariant> row;
        row.reserve(m_tableColumns.size());
        for (int column : std::as_const(m_tableColumns))
            row.append(record.value(column));
        m_rows.append(row);
    }
    endInsertRows();
}

int TDBGridModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int TDBGridModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_fields.size()); }

QVariant TDBGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    const QVariant &value = m_rows[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return TTable::displayText(value);
    case Qt::TextAlignmentRole: {
        // Numbers line up at the right, as in the classic grid.
        const bool number = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong
                            || value.typeId() == QMetaType::Int;
        return QVariant::fromValue(Qt::Alignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft)));
    }
    default:
        return QVariant();
    }
}

QVariant TDBGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return m_fields.value(section);
    return section == m_currentRow ? indicator : QString();
}

Qt::ItemFlags TDBGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

bool TDBGridModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_rows.size() < m_recordCount;
}

void TDBGridModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid())
        Application::instance().guard([this] { fetch(fetchBlock); });
}

// ---------------------------------------------------------------- the view

TDBGrid::TDBGrid(QWidget *parent) : QTableView(parent), m_model(new TDBGridModel(this))
{
    auto *indicators = new IndicatorColumn(this);
    setVerticalHeader(indicators);
    setHorizontalHeader(new FittingTitles(this));
    setItemDelegate(new FittingCells(this));
    setModel(m_model);
    // A grid is white with grey lines and grey titles, whatever the colour
    // of the window it lies on (the style draws the lines a shade darker
    // than the window colour).
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Look::window);
    colours.setColor(QPalette::Window, Look::buttonFace);
    colours.setColor(QPalette::Button, Look::buttonFace);
    colours.setColor(QPalette::Text, Look::black);
    colours.setColor(QPalette::WindowText, Look::black);
    colours.setColor(QPalette::ButtonText, Look::black);
    setPalette(colours);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    // Tab leaves the grid for the next control.
    setTabKeyNavigation(false);
    // A text wider than its column is cut off at the column's edge.
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);

    QHeaderView *titles = horizontalHeader();
    titles->setSectionsClickable(false);
    titles->setHighlightSections(false);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QFont indicatorFont = indicators->font();
    indicatorFont.setPixelSize(indicatorFontPixels);
    indicators->setFont(indicatorFont);
    applyRowHeight();

    connect(m_model, &TDBGridModel::currentRowChanged, this, &TDBGrid::showCurrentRow);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TDBGrid::applyColumnWidths);
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { widenToFit(first, last); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { moveTable(current); });
}

void TDBGrid::SetColumns(const QVector<Column> &columns)
{
    m_columns = columns;
    QStringList fields;
    for (const Column &column : columns)
        fields << column.field;
    m_model->SetFields(fields);
}

void TDBGrid::SetTitleFont(const QFont &font)
{
    horizontalHeader()->setFont(font);
    applyColumnWidths();
}

void TDBGrid::showCurrentRow(int row)
{
    QScopedValueRollback following(m_followingTable, true);
    if (row < 0) {
        setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex index = m_model->index(row, qMax(currentIndex().column(), 0));
    setCurrentIndex(index);
    scrollTo(index);
}

void TDBGrid::moveTable(const QModelIndex &current)
{
    TTable *table = m_model->table();
    if (m_followingTable || !table || !current.isValid() || current.row() == m_model->currentRow())
        return;
    const int row = current.row();
    Application::instance().guard([&] { table->MoveTo(row); });
    // Where the table did not move, the grid goes back to its record.
    if (m_model->currentRow() != row)
        showCurrentRow(m_model->currentRow());
}

QModelIndex TDBGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    TTable *table = m_model->table();
    const bool stepsRows = action == MoveUp || action == MoveDown || action == MovePageUp || action == MovePageDown;
    if (!stepsRows || !table || table->IsEmpty())
        return QTableView::moveCursor(action, modifiers);

    // Single steps are the table's own, so that BOF and EOF are set at the
    // ends; a page that would pass an end stops at the first or last record.
    Application::instance().guard([&] {
        const int page = m_model->currentRow() + (action == MovePageUp ? -rowsPerPage() : rowsPerPage());
        switch (action) {
        case MoveUp: table->Prior(); break;
        case MoveDown: table->Next(); break;
        case MovePageUp: page < 0 ? table->First() : table->MoveTo(page); break;
        case MovePageDown: page >= m_model->recordCount() ? table->Last() : table->MoveTo(page); break;
        default: break;
        }
    });
    return m_model->index(m_model->currentRow(), qMax(currentIndex().column(), 0));
}

int TDBGrid::rowsPerPage() const
{
    return qMax(1, viewport()->height() / qMax(1, verticalHeader()->defaultSectionSize()));
}

void TDBGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        applyRowHeight();
        applyColumnWidths();
    }
}

void TDBGrid::showEvent(QShowEvent *event)
{
    if (m_widthsDue) {
        applyColumnWidths();
        // The scroll bars follow the new widths before the first paint.
        updateGeometries();
    }
    QTableView::showEvent(event);
}

void TDBGrid::applyRowHeight()
{
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void TDBGrid::applyColumnWidths()
{
    // A hidden grid sizes its columns when it is shown: a screen built
    // hidden measures no text it does not show.
    m_widthsDue = !isVisible();
    if (m_widthsDue)
        return;
    // A designed width is the cell's own: the view draws the grid line
    // inside the column, so the column takes one pixel more for it.
    const int gridLine = showGrid() ? 1 : 0;
    for (int section = 0; section < m_columns.size() && section < m_model->columnCount(); ++section) {
        const int designed = m_columns[section].width;
        setColumnWidth(section, designed > 0 ? designed + gridLine : titleWidth(section));
    }
    widenToFit(0, m_model->rowCount() - 1);
}

int TDBGrid::titleWidth(int section) const
{
    const QHeaderView *titles = horizontalHeader();
    return titles->fontMetrics().horizontalAdvance(m_columns[section].field) + 2 * titleTextMargin(titles);
}

void TDBGrid::widenToFit(int firstRow, int lastRow)
{
    // A column without a width of its own is as wide as its title and the
    // values it shows; it widens as further rows are read, never narrows.
    if (!isVisible()) {
        m_widthsDue = true;
        return;
    }
    const QFontMetrics cells = fontMetrics();
    const int room = 2 * cellTextMargin(this) + (showGrid() ? 1 : 0);
    for (int section = 0; section < m_columns.size() && section < m_model->columnCount(); ++section) {
        if (m_columns[section].width > 0)
            continue;
        int width = columnWidth(section);
        for (int row = firstRow; row <= lastRow; ++row)
            width = qMax(width, cells.horizontalAdvance(m_model->index(row, section).data().toString()) + room);
        setColumnWidth(section, width);
    }
}
