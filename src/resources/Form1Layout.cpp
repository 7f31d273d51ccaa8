/*
 * Builds the main window: three button groups at the top, a panel holding the six page frames, and
 * the buttons for moving between pages at the bottom. It also presets the file dialogs. Buttons 1,
 * 3 and 4 and ButtonPrev start disabled.
 */
#include "app/Main.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "resources/LayoutHelpers.h"
#include "results/Frame6.h"

using namespace vcl;
using namespace layout;

void TForm1::CreateComponents() {
    setObjectName("Form1");
    SetClientSize(1008, 645);
    // Comes after SetClientSize because the centred position depends on the window's size.
    CenterOnScreen(this);

    GroupBox1 = MakeGroup(this, "GroupBox1", 8, 8, 269, 49, "Soubor");
    Button1 = MakeButton(GroupBox1, "Button1", 8, 16, 75, "Nový");
    Button1->setEnabled(false);
    Button2 = MakeButton(GroupBox1, "Button2", 96, 16, 75, "Otevřít");
    Button3 = MakeButton(GroupBox1, "Button3", 184, 16, 75, "Uložit");
    Button3->setEnabled(false);
    GroupBox2 = MakeGroup(this, "GroupBox2", 288, 8, 173, 49, "Funkce");
    Button6 = MakeButton(GroupBox2, "Button6", 8, 16, 75, "Komponenty");
    Button4 = MakeButton(GroupBox2, "Button4", 90, 16, 75, "Graf");
    Button4->setEnabled(false);
    GroupBox3 = MakeGroup(this, "GroupBox3", 896, 8, 105, 49, "Program");
    Button10 = MakeButton(GroupBox3, "Button10", 15, 16, 75, "Konec");
    // Three pixels high, it serves as a dividing line. It starts 8 pixels outside the window and
    // ends at -8 + 1016 = 1008, the right edge.
    Panel2 = Make<TPanel>(this, "Panel2", -8, 64, 1016, 3);
    Panel2->SetBevelLowered();
    Panel1 = Make<TPanel>(this, "Panel1", 8, 72, 985, 529);
    // The pages share one parent and get no position here; TFrame1 sizes itself to the panel's 985
    // x 529.
    Frame11 = new TFrame1(Panel1);
    Frame21 = new TFrame2(Panel1);
    Frame31 = new TFrame3(Panel1);
    Frame41 = new TFrame4(Panel1);
    Frame51 = new TFrame5(Panel1);
    Frame61 = new TFrame6(Panel1);
    ButtonPrev = MakeButton(this, "ButtonPrev", 816, 608, 75, "< Zpět");
    ButtonPrev->setEnabled(false);
    ButtonNext = MakeButton(this, "ButtonNext", 904, 608, 75, "Další >");
    OpenDialog1.fileName = "*.vdp";
    OpenDialog1.filters = {"Soubor návrhu VDP (*.vdp)", "Všechny soubory (*)"};
    SaveDialog1.fileName = "*.vdp";
    // Saving offers the project filter alone, while opening also lists all files.
    SaveDialog1.filters = {"Soubor návrhu VDP (*.vdp)"};
}
