#include "app/Main.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "results/Frame6.h"

using namespace vcl;

namespace {
TButton* CommandButton(QWidget* parent, const QString& name, int left, int top,
                       const QString& caption, bool enabled) {
    TButton* b = Make<TButton>(parent, name, left, top, 75, 25);
    b->setText(caption);
    b->setEnabled(enabled);
    return b;
}
}  // namespace

void TForm1::CreateComponents() {
    setObjectName("Form1");
    SetClientSize(1008, 645);
    CenterOnScreen(this);

    GroupBox1 = Make<TGroupBox>(this, "GroupBox1", 8, 8, 269, 49);
    GroupBox1->setTitle("Soubor");
    Button1 = CommandButton(GroupBox1, "Button1", 8, 16, "Nový", false);
    Button2 = CommandButton(GroupBox1, "Button2", 96, 16, "Otevřít", true);
    Button3 = CommandButton(GroupBox1, "Button3", 184, 16, "Uložit", false);
    GroupBox2 = Make<TGroupBox>(this, "GroupBox2", 288, 8, 173, 49);
    GroupBox2->setTitle("Funkce");
    Button6 = CommandButton(GroupBox2, "Button6", 8, 16, "Komponenty", true);
    Button4 = CommandButton(GroupBox2, "Button4", 90, 16, "Graf", false);
    GroupBox3 = Make<TGroupBox>(this, "GroupBox3", 896, 8, 105, 49);
    GroupBox3->setTitle("Program");
    Button10 = CommandButton(GroupBox3, "Button10", 15, 16, "Konec", true);
    Panel2 = Make<TPanel>(this, "Panel2", -8, 64, 1016, 3);
    Panel2->SetBevelLowered();
    Panel1 = Make<TPanel>(this, "Panel1", 8, 72, 985, 529);
    Frame11 = new TFrame1(Panel1);
    Frame21 = new TFrame2(Panel1);
    Frame31 = new TFrame3(Panel1);
    Frame41 = new TFrame4(Panel1);
    Frame51 = new TFrame5(Panel1);
    Frame61 = new TFrame6(Panel1);
    ButtonPrev = CommandButton(this, "ButtonPrev", 816, 608, "< Zpět", false);
    ButtonNext = CommandButton(this, "ButtonNext", 904, 608, "Další >", true);
    OpenDialog1.fileName = "*.vdp";
    OpenDialog1.filters = {"Soubor návrhu VDP (*.vdp)", "Všechny soubory (*)"};
    SaveDialog1.fileName = "*.vdp";
    SaveDialog1.filters = {"Soubor návrhu VDP (*.vdp)"};
}
