/*
 * Builds the results window: a channel list and a branch list above two result frames that start
 * at the same point.
 */
#include "results/Form15.h"

#include "results/Frame29.h"
#include "results/Frame30.h"
#include "platform/LookAndFeel.h"
#include "resources/LayoutHelpers.h"

using namespace vcl;
using namespace layout;

void TForm15::CreateComponents() {
    setObjectName("Form15");
    setWindowTitle("Výsledky");
    SetBorderIcons(this, true);  // system menu and minimise only
    SetOuterSize(899, 295);
    Label1 = MakeLabel(this, "Label1", 8, 0, "Vyberte rozváděný kanál:");
    ComboBox1 = MakeList(this, "ComboBox1", 8, 16, 185);
    Frame291 = new TFrame29(this);
    Frame291->setGeometry(8, 48, 873, 449);
    // Overlaps Frame291 and is created after it, so it lies on top when both are visible.
    Frame301 = new TFrame30(this);
    Frame301->setGeometry(8, 48, 882, 451);
    ComboBox2 = MakeList(this, "ComboBox2", 240, 16, 145);
    Label2 = MakeLabel(this, "Label2", 240, 0, "Vyberte větev rozvodu:");
    // Chained in call order: channel list, both frames, then the branch list.
    setTabOrder(ComboBox1, Frame291);
    setTabOrder(Frame291, Frame301);
    setTabOrder(Frame301, ComboBox2);
}
