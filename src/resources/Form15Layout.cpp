#include "results/Form15.h"

#include "results/Frame29.h"
#include "results/Frame30.h"

using namespace vcl;

void TForm15::CreateComponents() {
    setObjectName("Form15");
    setWindowTitle("Výsledky");
    // System menu and minimise only: no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    SetOuterSize(899, 295);
    Label1 = Make<TLabel>(this, "Label1", 8, 0, 120, 13);
    Label1->SetCaption("Vyberte rozváděný kanál:");
    ComboBox1 = Make<TComboBox>(this, "ComboBox1", 8, 16, 185, 21);
    Frame291 = new TFrame29(this);
    Frame291->setGeometry(8, 48, 873, 449);
    Frame301 = new TFrame30(this);
    Frame301->setGeometry(8, 48, 882, 451);
    ComboBox2 = Make<TComboBox>(this, "ComboBox2", 240, 16, 145, 21);
    Label2 = Make<TLabel>(this, "Label2", 240, 0, 110, 13);
    Label2->SetCaption("Vyberte větev rozvodu:");
    setTabOrder(ComboBox1, Frame291);
    setTabOrder(Frame291, Frame301);
    setTabOrder(Frame301, ComboBox2);
}
