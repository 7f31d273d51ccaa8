#pragma once
// The class library's string grid on a model/view table: row 0 is the fixed header
// row, the data rows follow; each row carries an integer object beside its cells.
#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <vector>

namespace vcl {

struct GridRow {
    QStringList cells;
    int object = -1;
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent) : QAbstractTableModel(parent) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    std::vector<GridRow> rows{1};  // rows[0] is the header row
    int columns = 0;

    void Reset(const std::function<void()>& change);
    void RowChanged(int row);
};

class TStringGrid : public QTableView {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent);

    int ColCount() const { return model_->columns; }
    void SetColCount(int count);
    // Rows including the header row, at least 1.
    int RowCount() const { return static_cast<int>(model_->rows.size()); }
    void SetRowCount(int count);
    void SetColWidth(int col, int width);

    // A cell outside the grid reads as empty; writing one is ignored.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    int RowObject(int row) const;
    void SetRowObject(int row, int object);
    // Replaces every data row at once.
    void SetDataRows(std::vector<GridRow> rows);
    void SwapRows(int a, int b);

    // The selected row: 1 .. RowCount() - 1, or 0 when the grid has no data row.
    int Row() const;
    void SetRow(int row);

private:
    void KeepRow(int row);
    GridModel* model_;
    std::vector<int> widths_;  // a model reset forgets the header's section sizes
};

}  // namespace vcl
