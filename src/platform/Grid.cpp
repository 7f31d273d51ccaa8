/*
 * Shows a list of rows as a table whose first row is the header. Callers of the grid count the
 * header as row 0, whereas the Qt model counts data rows only, so grid row r is model row r - 1.
 * Changes to the table's shape run inside GridModel::Reset, and KeepRow then restores what the
 * reset lost: the selected row and the column widths. Changes within a row are announced by
 * RowChanged and need no reset.
 */
#include "platform/Grid.h"

#include <QHeaderView>
#include <algorithm>

namespace vcl {

int GridModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent gives 0. The header is not counted: four stored
    // rows give three.
    return parent.isValid() ? 0 : static_cast<int>(rows.size()) - 1;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    const QStringList& cells = rows[index.row() + 1].cells;
    // A row may hold fewer cells than the grid has columns; the rest show as empty.
    return index.column() < cells.size() ? cells[index.column()] : QString();
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const QStringList& cells = rows[0].cells;
    return section < cells.size() ? cells[section] : QString();
}

// The change must run between the two calls, because views drop their indexes and reread the
// counts around them.
void GridModel::Reset(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
}

// Takes a grid row number. Row 0 is drawn by the header view, which listens to a signal of its
// own; row 3 is announced as model row 2.
void GridModel::RowChanged(int row) {
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columns - 1));
    else if (columns > 0)
        emit dataChanged(index(row - 1, 0), index(row - 1, columns - 1));
}

TStringGrid::TStringGrid(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab and Shift+Tab move the focus to the window's next and previous control.
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(24);
    // Fixed sections cannot be dragged by the user, so the widths set from code stay in force.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TStringGrid::SetColCount(int count) {
    // Read before the reset, which clears the current index. Cells beyond a smaller count stay
    // stored and show again when the count grows.
    const int row = Row();
    model_->Reset([&] { model_->columns = std::max(0, count); });
    KeepRow(row);
}

void TStringGrid::SetRowCount(int count) {
    const int row = Row();
    model_->Reset([&] { model_->rows.resize(std::max(1, count)); });
    KeepRow(row);
}

void TStringGrid::SetColWidth(int col, int width) {
    if (col < 0)
        return;
    // Columns skipped over get the default width: with no widths stored, setting column 2 also
    // fills entries 0 and 1.
    if (static_cast<int>(widths_.size()) <= col)
        widths_.resize(col + 1, horizontalHeader()->defaultSectionSize());
    widths_[col] = width;
    setColumnWidth(col, width);
}

QString TStringGrid::Cell(int col, int row) const {
    if (row < 0 || row >= RowCount() || col < 0)
        return QString();
    const QStringList& cells = model_->rows[row].cells;
    return col < cells.size() ? cells[col] : QString();
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColCount())
        return;
    QStringList& cells = model_->rows[row].cells;
    // Cells are stored only as far as they were written, so the gap up to col is filled with empty
    // ones.
    while (cells.size() <= col)
        cells.append(QString());
    cells[col] = text;
    model_->RowChanged(row);
}

int TStringGrid::RowObject(int row) const {
    return row >= 0 && row < RowCount() ? model_->rows[row].object : -1;
}

void TStringGrid::SetRowObject(int row, int object) {
    if (row >= 0 && row < RowCount())
        model_->rows[row].object = object;
}

void TStringGrid::SetDataRows(std::vector<GridRow> rows) {
    const int row = Row();
    model_->Reset([&] {
        // The header is set aside and put back in front, so rows[0] stays the header and the
        // argument carries data rows only.
        GridRow header = std::move(model_->rows[0]);
        model_->rows = std::move(rows);
        model_->rows.insert(model_->rows.begin(), std::move(header));
    });
    KeepRow(row);
}

void TStringGrid::SwapRows(int a, int b) {
    if (a < 1 || b < 1 || a >= RowCount() || b >= RowCount() || a == b)
        return;
    // The object number moves with its cells. The selection stays on its row number and so does
    // not follow the swapped row.
    std::swap(model_->rows[a], model_->rows[b]);
    model_->RowChanged(a);
    model_->RowChanged(b);
}

int TStringGrid::Row() const {
    if (RowCount() < 2)
        return 0;
    const QModelIndex current = currentIndex();
    // Without a current index the first data row counts as the selected one.
    return current.isValid() ? current.row() + 1 : 1;
}

void TStringGrid::SetRow(int row) {
    if (row < 1 || row >= RowCount())
        return;
    const QModelIndex index = model_->index(row - 1, 0);
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The selection stays on the same row number while the rows change, as far as it can.
// Also gives the columns back their widths after a reset.
void TStringGrid::KeepRow(int row) {
    for (int col = 0; col < static_cast<int>(widths_.size()) && col < ColCount(); ++col)
        setColumnWidth(col, widths_[col]);
    // If row 5 was selected and 4 rows remain with the header, row 3 is selected. With the header
    // alone the clamp gives 1, which SetRow ignores.
    SetRow(std::clamp(row, 1, std::max(1, RowCount() - 1)));
}

}  // namespace vcl
