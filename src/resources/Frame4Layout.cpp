/*
 * Builds a page that stacks the channel frames and one FM frame on the same spot and lays a list
 * of their names over them. The first channel frame starts visible, to match item 0 of the list.
 */
#include "pages/Frame4.h"
#include "resources/LayoutHelpers.h"
#include "resources/PicturePanel.h"

using namespace vcl;
using namespace layout;

void TFrame4::CreateComponents() {
    setObjectName("Frame41");
    resize(985, 527);
    PicturePanel panel = CreatePicturePanel(this, 592, 16);
    GroupBox4 = panel.GroupBox4;
    Image1 = panel.Image1;
    Image2 = panel.Image2;

    GroupBox2 = MakeGroup(this, "GroupBox2", 16, 16, 569, 505, "Rozváděné kanály");
    for (int k = 0; k < int(FrameKanal.size()); ++k) {
        FrameKanal[k] = new TFrameKanal(GroupBox2, k + 1);
        FrameKanal[k]->move(6, 12);
        FrameKanal[k]->setVisible(k == 0);
    }
    FrameVKV1 = new TFrameVKV(GroupBox2);
    FrameVKV1->move(6, 12);
    FrameVKV1->hide();

    // Created after the frames, so that it lies above them, under their "Kanály:".
    ComboBox3 = MakeList(GroupBox2, "ComboBox3", 32, 48, 145);
    // Items follow the order of the frames, so item k belongs to FrameKanal[k], and "VKV" comes
    // last, at index FrameKanal.size().
    for (int n = 1; n <= int(FrameKanal.size()); ++n)
        ComboBox3->AddItem(QString("%1.kanál").arg(n));
    ComboBox3->AddItem("VKV");
    ComboBox3->SetItemIndex(0);
}
