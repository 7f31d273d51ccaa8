/*
 * Builds the page for branch count, outlets and outlet distances as three stacked group boxes,
 * with a picture panel to their right. The mode buttons start disabled, and the three distance
 * frames lie over one another and start hidden. Fields inside the nested frames are moved here to
 * suit this page.
 */
#include "pages/Frame2.h"
#include "resources/LayoutHelpers.h"
#include "resources/PicturePanel.h"

using namespace vcl;
using namespace layout;

namespace {
// The distance and outlet modes stand in one row and wait for a branch count.
TRadioButton* ModeRadio(QWidget* parent, const QString& name, int left, int width,
                        const QString& caption) {
    TRadioButton* r = MakeRadio(parent, name, left, 16, width, caption);
    r->setEnabled(false);
    return r;
}
}  // namespace

void TFrame2::CreateComponents() {
    setObjectName("Frame21");
    resize(985, 529);
    Ramec1 = MakeGroup(this, "Ramec1", 16, 16, 569, 57, "Větve");
    Label1 = MakeLabel(Ramec1, "Label1", 24, 24, "Vyberte počet větví rozvodu:");
    PocetVetviCB = MakeList(Ramec1, "PocetVetviCB", 202, 24, 145);

    Ramec2 = MakeGroup(this, "Ramec2", 16, 80, 569, 185, "Zásuvky");
    GroupBox5 = MakeGroup(Ramec2, "GroupBox5", 11, 24, 520, 41, "Stejný počet zásuvek");
    RadioButton5 = ModeRadio(GroupBox5, "RadioButton5", 8, 170, "Ve všech větvích");
    // A disabled button can still be checked, so the default is already in place when the modes
    // are enabled. The same holds for RadioButton2.
    RadioButton5->setChecked(true);
    RadioButton4 = ModeRadio(GroupBox5, "RadioButton4", 190, 170, "Nikde");
    Frame81 = new TFrame8(Ramec2);
    Frame81->setGeometry(1, 64, 558, 114);
    // Changes the left edge and keeps the label's own top. The label has to exist once the
    // constructor of TFrame8 returns.
    Frame81->Label1->move(11, Frame81->Label1->y());

    Ramec3 = MakeGroup(this, "Ramec3", 16, 272, 569, 249, "Vzdálenosti mezi zásuvkami");
    GroupBox6 = MakeGroup(Ramec3, "GroupBox6", 11, 16, 521, 41, "Stejná vzdálenost zásuvek");
    RadioButton2 = ModeRadio(GroupBox6, "RadioButton2", 8, 170, "Ve všech větvích");
    RadioButton2->setChecked(true);
    RadioButton6 = ModeRadio(GroupBox6, "RadioButton6", 190, 170, "V jedné větvi");
    RadioButton1 = ModeRadio(GroupBox6, "RadioButton1", 383, 130, "Nikde");
    // Created in this order, so that the later frame lies on top.
    Frame91 = new TFrame9(Ramec3);
    Frame91->setGeometry(3, 71, 550, 170);
    // The three frames overlap, so whoever shows one has to hide the others.
    Frame91->hide();
    Frame71 = new TFrame7(Ramec3);
    Frame71->setGeometry(11, 73, 550, 170);
    Frame71->hide();
    Frame171 = new TFrame17(Ramec3);
    Frame171->setGeometry(9, 62, 552, 185);
    // Overrides the positions set in TFrame17::CreateComponents, moving the shared distance field
    // from left 200 to 168 and its labels with it.
    Frame171->VzdalenostSpolecnaPopisa->move(4, 20);
    Frame171->VzdalenostSpolecnaText->move(168, 16);
    Frame171->VzdalenostSpolecnaPopisb->move(292, 20);
    Frame171->hide();

    // The panel's left edge, 592, clears the group boxes, which end at 16 + 569 = 585. Its widgets
    // are copied into the frame's own fields for later use.
    PicturePanel panel = CreatePicturePanel(this, 592, 16);
    GroupBox4 = panel.GroupBox4;
    Image1 = panel.Image1;
    Image2 = panel.Image2;
}
