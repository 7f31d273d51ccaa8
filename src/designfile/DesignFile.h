#pragma once
// The design file: one value per line, a line's meaning given by its index. The
// common head (topology code, branch-count index, the option flags) is followed by
// the branched body (topologies 1..3) or the star body (topology 4).
#include "platform/Controls.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace designfile {

constexpr int kHeadLines = 60;
constexpr int kBranchedLines = 353;
constexpr int kStarLines = 278;
constexpr int kStarCode = 4;

// A check box or radio button that a flag line stands for.
struct Flag {
    vcl::TCheckBox* box = nullptr;
    vcl::TRadioButton* radio = nullptr;
    bool Checked() const { return box ? box->Checked() : radio->Checked(); }
    void Check() const { box ? box->SetChecked(true) : radio->SetChecked(true); }
};

// Lines 2..59, in line order.
std::vector<Flag> HeadFlags();

// A real line: the design value it holds and the edit that opening fills from it
// (none for the converter noise figure, which no control shows).
struct RealField {
    double* value;
    vcl::TEdit* edit;
};

// The lines after the outlet counts and gaps (branched) or the star distances:
// channels, FM band, programmes, demultiplexer levels, amplifiers, network.
std::vector<RealField> TailFields();
// Lines 60..84 of the star layout.
std::vector<RealField> StarFields();
// Lines 70..159 of the branched layout (the outlet counts are lines 60..69).
std::vector<RealField> GapFields();

// Whole-number rule: blanks, one sign, digits up to the first non-digit; 0 without
// digits; saturated to the 32-bit range.
int WholeNumber(const QString& line);
// Real-line test: the line's leading number (blanks, sign, digits with a decimal
// comma or point, exponent) is not zero.
bool LeadingNumberNonZero(const QString& line);

// The lines of the design in hand: flags and the branch-count index from the
// controls, every number from the design state.
QStringList DesignLines();

// Checks a file's lines before anything is changed: raises the list index error for
// an empty or short file and a clear error for an unknown topology code.
void CheckDesignLines(const QString& fileName, const QStringList& lines);
// Puts checked lines into the pages, as opening the file in a fresh program does.
void ApplyDesignLines(const QStringList& lines);

}  // namespace designfile
