/*
 * Builds the results page: ten channel slots with two result groups each, and one FM group. Tables
 * give the place of the labels in a line; an entry is either a fixed caption or, by its index, a
 * value label whose pointer is kept in V or VF. The ten slots lie on the same spot and start
 * hidden, while the FM group starts shown at the place of the direct groups. Captions take their
 * names from the counter captionLabels_, so the order of creation fixes those names.
 */
#include "results/Frame6.h"

#include "resources/LayoutHelpers.h"

using namespace vcl;
using namespace layout;

namespace {

// Negative, so it cannot be mistaken for an index; the loops must test for it before they index a
// suffix string or a label array.
constexpr int kNoValue = -1;

// One label of a line: a fixed caption, or the value label of the given index.
struct LineItem {
    int left;
    int width;
    const char* caption;
    int value;
};

// The value line of a direct group and of the FM group, at Top 40.
constexpr LineItem kLineItems[] = {
    {8, 74, "Úroveň signálu:", kNoValue},
    {83, 3, nullptr, TFrame6::NearLevel},
    {116, 32, "[dBuV]", kNoValue},
    {160, 60, "Odstup C/N:", kNoValue},
    {221, 3, nullptr, TFrame6::NearCn},
    {252, 19, "[dB]", kNoValue},
    {320, 74, "Úroveň signálu:", kNoValue},
    {395, 3, nullptr, TFrame6::FarLevel},
    {429, 32, "[dBuV]", kNoValue},
    {480, 60, "Odstup C/N:", kNoValue},
    {541, 3, nullptr, TFrame6::FarCn},
    {572, 19, "[dB]", kNoValue},
    {632, 139, "Minimální zesílení zesilovače:", kNoValue},
    {772, 3, nullptr, TFrame6::Gain},
    {803, 19, "[dB]", kNoValue},
};
// Indexed by the value enumerators: the letter ends the object name of that value label, so a new
// value needs a letter here as well.
constexpr char kLineSuffix[] = "abcde";

// A programme row of a converted group; the row's Top is 32 + 16 (r - 1).
constexpr LineItem kRowItems[] = {
    {128, 74, "Úroveň signálu:", kNoValue}, {204, 3, nullptr, TFrame6::RowNearLevel},
    {236, 32, "[dBuV]", kNoValue},          {280, 60, "Odstup C/N:", kNoValue},
    {340, 3, nullptr, TFrame6::RowNearCn},  {372, 19, "[dB]", kNoValue},
    {424, 74, "Úroveň signálu:", kNoValue}, {500, 3, nullptr, TFrame6::RowFarLevel},
    {532, 32, "[dBuV]", kNoValue},          {584, 60, "Odstup C/N:", kNoValue},
    {644, 3, nullptr, TFrame6::RowFarCn},   {676, 19, "[dB]", kNoValue},
};
// Indexed by the Row enumerators, which must stay within 0 to 3, as index 4 would give the
// terminating null.
constexpr char kRowSuffix[] = "ABCD";

// The gain at the end of row 1; three groups place it a few pixels off.
int GainValueLeft(int number) { return number == 10 ? 874 : 876; }
int GainUnitLeft(int number) { return number == 2 ? 910 : number == 10 ? 904 : 908; }

// Rows 1, 3 and 5 are cream, rows 2 and 4 button face; row 6 keeps the group's colour.
void ColourRowLabel(TLabel* label, int row) {
    if (row == 6)
        return;
    label->SetColor(row % 2 == 1 ? clCream : clBtnFace);
}

TGroupBox* ResultGroup(QWidget* parent, const QString& name, int top, int height,
                       const QString& caption, bool shown) {
    TGroupBox* group = MakeGroup(parent, name, 8, top, 937, height, caption);
    group->setVisible(shown);
    return group;
}

}  // namespace

// Steps the shared counter before using it. A line group takes 12 numbers and a converted group
// 52, so adding or moving a caption renames the ones created after it.
TLabel* TFrame6::CaptionLabel(QWidget* parent, int left, int top, int /*width: sized to the text*/,
                              const QString& text) {
    return MakeOpaqueLabel(parent, "Label" + QString::number(++captionLabels_), left, top, text);
}

// The number counts from 1, with 11 for the FM group, while V counts from 0: group 3 fills V[2],
// and its value labels are named "V3" plus a letter.
void TFrame6::CreateLineGroup(TGroupBox* group, int number) {
    CaptionLabel(group, 8, 24, 85, "Nejbližší zásuvka:");
    CaptionLabel(group, 320, 24, 115, "Nejzvdálenější zásuvka:");
    for (const LineItem& item : kLineItems) {
        if (item.value == kNoValue) {
            CaptionLabel(group, item.left, 40, item.width, item.caption);
            continue;
        }
        const QString name = QString("V%1%2").arg(number).arg(kLineSuffix[item.value]);
        V[number - 1][item.value] = MakeOpaqueLabel(group, name, item.left, 40, ".");
    }
}

// Here k counts from 0 but the names from 1: for k = 2 the second row has the prefix "V3F2", its
// programme label is "V3F2F", and its value labels add a letter of kRowSuffix.
void TFrame6::CreateConvertedGroup(int k) {
    const int n = k + 1;
    TGroupBox* group = CH[k];
    CaptionLabel(group, 128, 16, 85, "Nejbližší zásuvka:");
    CaptionLabel(group, 424, 16, 115, "Nejzvdálenější zásuvka:");
    for (int r = 1; r <= 6; ++r) {
        const int top = 32 + 16 * (r - 1);
        const QString prefix = QString("V%1F%2").arg(n).arg(r);
        VFF[k][r - 1] = MakeOpaqueLabel(group, prefix + "F", 8, top, "Kanál 21, (639 MHz)");
        ColourRowLabel(VFF[k][r - 1], r);
        for (const LineItem& item : kRowItems) {
            if (item.value == kNoValue) {
                ColourRowLabel(CaptionLabel(group, item.left, top, item.width, item.caption), r);
                continue;
            }
            // Value labels are not passed to ColourRowLabel, unlike the captions and the programme
            // label of the row.
            VF[k][r - 1][item.value] =
                MakeOpaqueLabel(group, prefix + kRowSuffix[item.value], item.left, top, ".");
        }
        // A group has one gain value, not one per row, so it is made once, at the end of the first
        // row, and kept in VFE[k].
        if (r == 1) {
            ColourRowLabel(CaptionLabel(group, 736, top, 139, "Minimální zesílení zesilovače:"), r);
            VFE[k] = MakeOpaqueLabel(group, prefix + "E", GainValueLeft(n), top, ".");
            ColourRowLabel(CaptionLabel(group, GainUnitLeft(n), top, 19, "[dB]"), r);
        }
    }
}

void TFrame6::CreateComponents() {
    setObjectName("Frame61");
    resize(986, 529);
    GroupBox1 = MakeGroup(Client(), "GroupBox1", 16, 16, 953, 505, "Výsledky");
    Button1 = MakeButton(GroupBox1, "Button1", 832, 16, 105, "Podrobné výsledky");
    // The two groups of a slot do not overlap: CH[k] spans 48 to 177 and CHL[k] starts at 184.
    // Groups of different slots do, so of two shown at once one would cover the other.
    for (int k = 0; k < 10; ++k) {
        const QString n = QString::number(k + 1);
        CHL[k] = ResultGroup(GroupBox1, "CH" + n + "L", 184, 65, "MUX 1", false);
        CreateLineGroup(CHL[k], k + 1);
        CH[k] = ResultGroup(GroupBox1, "CH" + n, 48, 129, "MUX 2", false);
        CreateConvertedGroup(k);
    }
    VKV = ResultGroup(GroupBox1, "VKV", 184, 65, "VKV", true);
    // Number 11 is one past the ten channels and selects V[10], so V needs at least eleven rows.
    CreateLineGroup(VKV, 11);
    // Second pointers to the labels of V[10]; they can be set only after CreateLineGroup has
    // filled that row.
    V11a = V[10][NearLevel];
    V11b = V[10][NearCn];
    V11c = V[10][FarLevel];
    V11d = V[10][FarCn];
    V11e = V[10][Gain];
}
