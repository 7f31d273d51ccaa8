// Opening a design file: the checked lines go into the page controls, which the
// wizard reads again into the design state as the user steps through it.
#include "app/DesignState.h"
#include "app/Main.h"
#include "designfile/DesignFile.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "pages/FrameKanal.h"
#include "pages/FrameVKV.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

#include <QSet>
#include <algorithm>
#include <limits>

namespace designfile {
namespace {

constexpr int kBranchCountLine = 1;
constexpr int kFirstFlagLine = 2;
constexpr int kOutletCountLine = 60;
constexpr int kGapLine = 70;
constexpr int kBranchedTailLine = 160;
constexpr int kStarTailLine = 85;

using EditSet = QSet<const vcl::TEdit*>;

[[noreturn]] void ListIndexError(qsizetype index) {
    throw vcl::Exception(QString("List index out of bounds (%1)").arg(index));
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The branch count that line 1's index selects; 0 (or the list's limit) outside it.
int BranchCountOf(const QStringList& lines) {
    return std::clamp(WholeNumber(lines[kBranchCountLine]), -1, 25) + 1;
}

// A number as "Další >" will read it; a text that is no number counts as 0 here.
double LineValue(const QString& line) {
    try {
        return vcl::StrToFloat(line);
    } catch (const vcl::EConvertError&) {
        return 0.0;
    }
}

void CheckTopology(int code) {
    const TFrame1* page = Form1->Frame11;
    vcl::TRadioButton* buttons[] = {page->VerticalButton, page->HorizontalButton,
                                    page->Vertical2Button, page->StarButton};
    buttons[code - 1]->SetChecked(true);
}

void FillBranchCountList(int code) {
    vcl::TComboBox* list = Form1->Frame21->PocetVetviCB;
    list->ClearItems();
    const int last = code == kStarCode ? 25 : 10;
    for (int n = 1; n <= last; ++n)
        list->AddItem(vcl::IntToStr(n));
}

// Lines 2..59. A flag line "1" checks its control, whose handler lays its page out;
// a distribution line "0" means the multiplex is converted and checks RadioButton2.
void ApplyFlags(const QStringList& lines) {
    const std::vector<Flag> flags = HeadFlags();
    const auto& frames = Form1->Frame41->FrameKanal;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const int value = WholeNumber(lines[kFirstFlagLine + int(i)]);
        if (value == 1) {
            flags[i].Check();
            continue;
        }
        for (TFrameKanal* f : frames)
            if (flags[i].radio == f->RadioButton1 && value == 0)
                f->RadioButton2->SetChecked(true);
    }
}

void ApplyOutletCounts(const QStringList& lines) {
    const auto& lists = Form1->Frame21->Frame81->PocetZasuvekCB;
    for (int b = 0; b < 10; ++b) {
        const int count = WholeNumber(lines[kOutletCountLine + b]);
        lists[b]->SetItemIndex(count == std::numeric_limits<int>::min() ? -1 : count - 1);
        OutletCountCombo[b] = count;
    }
}

// The fields of page 1 that "Další >" reads after an opening, which takes every
// distance one by one and every branch's own outlet count.
void AddBranchesPageFields(const QStringList& lines, int code, EditSet& used) {
    const int n = BranchCountOf(lines);
    const TFrame2* page = Form1->Frame21;
    if (code == kStarCode) {
        for (int s = 0; s < std::clamp(n, 0, 25); ++s)
            used << page->Frame91->StarEdit[s];
        return;
    }
    if (!InRange(n, 1, 10))
        return;
    int counts[10];
    for (int b = 0; b < n; ++b) {
        counts[b] = WholeNumber(lines[kOutletCountLine + b]);
        if (!InRange(counts[b], 1, 10))
            return;  // that list has no selection: the page's reading ends there
    }
    for (int b = 0; b < n; ++b)
        for (int j = 0; j < counts[b] - 1; ++j)
            used << page->Frame71->VetevText[b][j];
}

bool SomeBranchHasSeveralOutlets(const QStringList& lines) {
    for (int b = 0; b < 10; ++b)
        if (InRange(WholeNumber(lines[kOutletCountLine + b]), 2, 10))
            return true;
    return false;
}

void AddBranchedNetworkFields(const QStringList& lines, int code, int n, EditSet& used) {
    const TFrame3* p = Form1->Frame31;
    if (SomeBranchHasSeveralOutlets(lines))
        used << p->PrubeznaPruchoziText << p->PrubeznaVazebniText;
    used << p->VzdalenostodHSkRText;
    if (n >= 2)
        for (int b = 0; b < std::min(n, 10); ++b)
            used << p->VzdalenostodRkUZText[b];
    if (n >= 2 && (code != 2 || n == 2 || n == 3 || n == 4 || n == 6 || n == 8 || n == 10))
        used << p->Param1Text;
    if (code == 2 && n >= 4)
        used << p->Param2aText << p->VzdalenostodRkRText;
    if (code == 1 && n >= 3)
        used << p->Param2aText << p->Param2bText << p->VzdalenostodRkRText;
    if (code == 3 && (n == 5 || n == 6 || n == 7 || n == 9 || n == 10))
        used << p->Param2aText;
    if (code == 3 && n >= 3)
        used << p->VzdalenostodRkRText;
}

void AddNetworkPageFields(const QStringList& lines, int code, EditSet& used) {
    const TFrame3* p = Form1->Frame31;
    const int n = BranchCountOf(lines);
    used << p->Kabel1Text << p->KoncovaUtlumText;
    if (p->CheckBox1->Checked())
        used << p->Kabel2Text;
    if (code == kStarCode) {
        if (n >= 2)
            used << p->Param1Text;
        return;
    }
    AddBranchedNetworkFields(lines, code, n, used);
}

void AddChannelsPageFields(const QStringList& lines, int tail, EditSet& used) {
    for (int k = 0; k < 10; ++k) {
        const TFrameKanal* f = Form1->Frame41->FrameKanal[k];
        if (LeadingNumberNonZero(lines[tail + 9 * k])) {
            used << f->KanalUrovenText << f->KanalKabelAkHSText;
            if (f->CheckBox2->Checked() && f->RadioButton1->Checked())
                used << f->KanalKonverzeNosnaNeboKanalText << f->KanalKonverzeZesileniText
                     << f->KanalKonverzeMaxUrovenText;
        }
        if (f->CheckBox1->Checked())
            used << f->KanalPredzesilovacZesileniText << f->KanalPredzesilovacSumCisloText;
        if (f->RadioButton2->Checked())
            used << f->Edit1;
    }
    const TFrameVKV* fm = Form1->Frame41->FrameVKV1;
    if (!LeadingNumberNonZero(lines[tail + 90]))
        return;  // no FM band: none of its fields is read
    used << fm->VKVKabelAkHSText;
    if (fm->CheckBox1->Checked())
        used << fm->VKVPredzesilovacZesileniText << fm->VKVPredzesilovacSumCisloText;
}

void AddAmplifierPageFields(const QStringList& lines, int tail, EditSet& used) {
    const TFrame5* p = Form1->Frame51;
    const auto& frames = Form1->Frame41->FrameKanal;
    // Leaving page 3 forces the wideband amplifier for converted multiplexes.
    const bool converted = std::any_of(frames.begin(), frames.end(), [](const TFrameKanal* f) {
        return f->RadioButton2->Checked();
    });
    const bool selective = !converted && p->RB1->Checked();
    const bool wideband = converted || p->RB2->Checked();
    used << p->ZesileniText << p->SumoveCisloText << p->MaxUrovenText;
    if (!p->CheckBox1->Checked())
        used << p->RegulaceText;
    if (selective || wideband)
        used << p->SlucovaciUtlumText;
    if (selective && LineValue(lines[tail + 90]) > 1.0) {
        used << p->ZesileniVKVText << p->SumoveCisloVKVText << p->MaxUrovenVKVText;
        if (!p->CheckBox2->Checked())
            used << p->RegulaceVKVText;
    }
}

// The fields that the opened design needs filled, judged by the file's own topology,
// counts and values and by the flags already applied.
EditSet FieldsTheDesignReads(const QStringList& lines, int code) {
    const int tail = code == kStarCode ? kStarTailLine : kBranchedTailLine;
    EditSet used;
    AddBranchesPageFields(lines, code, used);
    AddNetworkPageFields(lines, code, used);
    AddChannelsPageFields(lines, tail, used);
    AddAmplifierPageFields(lines, tail, used);
    return used;
}

// A non-zero line is taken verbatim; a zero line gives "0" where the design reads
// the field and leaves it empty elsewhere.
void ApplyReals(const QStringList& lines, int first, const std::vector<RealField>& fields,
                const EditSet& used) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        vcl::TEdit* edit = fields[i].edit;
        if (edit == nullptr)
            continue;
        const QString& line = lines[first + int(i)];
        if (LeadingNumberNonZero(line))
            edit->SetText(line);
        else if (used.contains(edit))
            edit->SetText("0");
    }
}

// The file holds every frequency in MHz.
void TakeFrequenciesInMhz() {
    for (TFrameKanal* f : Form1->Frame41->FrameKanal) {
        f->KanalRBN->SetChecked(true);
        f->KanalKonverzeRBN->SetChecked(true);
        f->RadioButton4->SetChecked(true);
    }
}

void ShowOpenedGapEdits() {
    ShowBranchOutletDistances1();
    ShowBranchOutletDistances2();
    ShowBranchOutletDistances3();
    ShowBranchOutletDistances4();
    ShowBranchOutletDistances5();
    ShowBranchOutletDistances6();
    ShowBranchOutletDistances7();
    ShowBranchOutletDistances8();
    ShowBranchOutletDistances9();
    ShowBranchOutletDistances10();
}

}  // namespace

void CheckDesignLines(const QString& fileName, const QStringList& lines) {
    if (lines.isEmpty())
        ListIndexError(0);
    const int code = WholeNumber(lines[0]);
    if (!InRange(code, 1, kStarCode))
        throw vcl::Exception(
            QString("Soubor %1 není soubor návrhu: první řádek neudává typ rozvodu 1 až 4")
                .arg(fileName));
    const int needed = code == kStarCode ? kStarLines : kBranchedLines;
    if (lines.size() < needed)
        ListIndexError(lines.size());
}

void ApplyDesignLines(const QStringList& lines) {
    ResetPageControls();
    const int code = WholeNumber(lines[0]);
    CheckTopology(code);
    FillBranchCountList(code);
    Form1->Frame21->PocetVetviCB->SetItemIndex(WholeNumber(lines[kBranchCountLine]));
    ApplyFlags(lines);
    const EditSet used = FieldsTheDesignReads(lines, code);
    if (code == kStarCode) {
        ApplyReals(lines, kOutletCountLine, StarFields(), used);
        ApplyReals(lines, kStarTailLine, TailFields(), used);
    } else {
        ApplyOutletCounts(lines);
        ApplyReals(lines, kGapLine, GapFields(), used);
        ApplyReals(lines, kBranchedTailLine, TailFields(), used);
    }
    OpenedFromFile = 1;
    ShowOpenedGapEdits();
    TakeFrequenciesInMhz();
    WizardStep = 0;
    ShowWizardPage();
}

}  // namespace designfile
