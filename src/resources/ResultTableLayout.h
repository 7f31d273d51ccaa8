#pragma once
// The labels of the two results tables, laid out by one rule.
#include "resources/LayoutHelpers.h"
#include "results/ResultTable.h"

#include <QString>

namespace layout {

// Where a table's labels stand: its first level column and its row caption. Every
// label sizes itself to its text.
struct TableGeometry {
    int firstColumnLeft;
    QString rowCaption;  // "%1" is the row number
};

template <int Rows>
void CreateTableLabels(results::ResultTableLabels<Rows>& t, QWidget* parent,
                       const TableGeometry& g) {
    for (int r = 0; r < Rows; ++r)
        t.RowCaption[r] = MakeOpaqueLabel(parent, QString("Label%1").arg(r + 1), 8, 48 + 16 * r,
                                          g.rowCaption.arg(r + 1));
    for (int c = 0; c < results::kTableColumns; ++c) {
        const int left = g.firstColumnLeft + 136 * c;
        const QString n = QString::number(c + 1);
        t.Popis[c] = MakeOpaqueLabel(parent, "Popis" + n, left, 8, "34. kanál");
        t.Popis[c]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        t.PopisA[c] = MakeOpaqueLabel(parent, "Popis" + n + "a", left, 24, "Úroveň [dBuV]");
        t.PopisB[c] = MakeOpaqueLabel(parent, "Popis" + n + "b", left + 80, 24, "C/N [dB]");
    }
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < results::kTableColumns; ++c) {
            const QString cell = QString("Label%1%2").arg(r + 1).arg(c + 1);
            const int left = g.firstColumnLeft + 136 * c;
            const int top = 48 + 16 * r;
            t.LevelCell[r][c] = MakeOpaqueLabel(parent, cell + "a", left, top, ".");
            t.CnCell[r][c] = MakeOpaqueLabel(parent, cell + "b", left + 80, top, ".");
        }
}

}  // namespace layout
