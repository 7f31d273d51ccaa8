#pragma once
// The two tables of the results window share one layout rule and one row rule; they
// differ in their row count, their first column and the window sizes they set.
#include "calc/SignalLimits.h"
#include "platform/Controls.h"
#include "results/DetailedResults.h"
#include "results/ResultCaptions.h"

#include <QString>
#include <array>

namespace results {

constexpr int kTableColumns = 6;

// The labels of one results table, by row r (0-based) and column c (0-based).
template <int Rows>
struct ResultTableLabels {
    static constexpr int kRows = Rows;
    std::array<vcl::TLabel*, Rows> RowCaption{};       // "Label1" ..
    std::array<vcl::TLabel*, kTableColumns> Popis{};   // column headers "Popis1" ..
    std::array<vcl::TLabel*, kTableColumns> PopisA{};  // "Popis1a" .. "Úroveň [dBuV]"
    std::array<vcl::TLabel*, kTableColumns> PopisB{};  // "Popis1b" .. "C/N [dB]"
    std::array<std::array<vcl::TLabel*, kTableColumns>, Rows> LevelCell{};  // "Label<r><c>a"
    std::array<std::array<vcl::TLabel*, kTableColumns>, Rows> CnCell{};     // "Label<r><c>b"
};

// Writes and judges every column of the signal in row ResultRowNumber, then has the
// table size the window for each written cell. LimitCheckClass 0 judges the whole
// row as DVB-T; any other value takes each column's own class.
template <int Rows, class SizeWindow>
void WriteResultRow(ResultTableLabels<Rows>& t, SizeWindow sizeWindow) {
    const unsigned int row = ResultRowNumber;
    if (row >= 1 && row <= static_cast<unsigned int>(Rows)) {
        const int columns = ResultColumnCount < kTableColumns ? ResultColumnCount : kTableColumns;
        for (int c = 0; c < columns; ++c) {
            const double level = ResultRowValues[c][0];
            const double cn = ResultRowValues[c][1];
            vcl::TLabel* levelCell = t.LevelCell[row - 1][c];
            vcl::TLabel* cnCell = t.CnCell[row - 1][c];
            levelCell->SetCaption(vcl::FormatFloat00(level));
            cnCell->SetCaption(vcl::FormatFloat00(cn));
            LimitCheckLevel = level;
            LimitCheckCn = cn;
            if (LimitCheckClass != scDvbt)
                LimitCheckClass = ColumnSignalClass[c];
            CheckSignalLimits();
            levelCell->SetColor(VerdictColor(LevelOutOfLimits));
            cnCell->SetColor(VerdictColor(CnBelowLimit));
            sizeWindow(static_cast<int>(row), c + 1);
        }
    }
    LimitCheckClass = 5;  // names no class: a later check keeps the flags as they are
    for (auto& column : ResultRowValues)
        column[0] = column[1] = 0.0;
}

}  // namespace results
