// Opening a design file: the checked lines go into the page controls, which the
// wizard reads again into the design state as the user steps through it.
#include "app/DesignState.h"
#include "app/Main.h"
#include "designfile/DesignFile.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Frame4.h"
#include "pages/FrameKanal.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "wizard/StepFields.h"

#include <QSet>
#include <limits>
#include <utility>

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

// The fields "Další >" reads of the opened design, as each step names them for the
// controls and values the file has set, and for what the steps before set up.
EditSet FieldsTheDesignReads() {
    using namespace wizard;
    const PageFields pages[] = {BranchesPageFields(OpenedDesignModes()),
                                NetworkPageFields(ChosenBranchCount()), ChannelsPageFields(),
                                AmplifierPageFields(HeadEndAfterChannelsPage())};
    EditSet used;
    for (const PageFields& page : pages)
        for (const vcl::TEdit* edit : EditsOf(page))
            used << edit;
    return used;
}

// The lines from first on, each with the edit it fills; a line no edit shows is left out.
void AddEditLines(const QStringList& lines, int first, const std::vector<RealField>& fields,
                  std::vector<std::pair<QString, vcl::TEdit*>>& editLines) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].edit)
            editLines.emplace_back(lines[first + int(i)], fields[i].edit);
}

std::vector<std::pair<QString, vcl::TEdit*>> EditLinesOf(const QStringList& lines, int code) {
    std::vector<std::pair<QString, vcl::TEdit*>> editLines;
    if (code == kStarCode) {
        AddEditLines(lines, kOutletCountLine, StarFields(), editLines);
        AddEditLines(lines, kStarTailLine, TailFields(), editLines);
    } else {
        AddEditLines(lines, kGapLine, GapFields(), editLines);
        AddEditLines(lines, kBranchedTailLine, TailFields(), editLines);
    }
    return editLines;
}

// A non-zero line is taken verbatim; a zero line gives "0" where the design reads
// the field and leaves it empty elsewhere. The non-zero lines go first: which
// channels and which FM band the design has decides which fields are read.
void ApplyReals(const QStringList& lines, int code) {
    const std::vector<std::pair<QString, vcl::TEdit*>> editLines = EditLinesOf(lines, code);
    for (const auto& [line, edit] : editLines)
        if (LeadingNumberNonZero(line))
            edit->SetText(line);
    const EditSet used = FieldsTheDesignReads();
    for (const auto& [line, edit] : editLines)
        if (!LeadingNumberNonZero(line) && used.contains(edit))
            edit->SetText("0");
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
    if (code != kStarCode)
        ApplyOutletCounts(lines);
    ApplyReals(lines, code);
    OpenedFromFile = 1;
    ShowOpenedGapEdits();
    TakeFrequenciesInMhz();
    WizardStep = 0;
    ShowWizardPage();
}

}  // namespace designfile
