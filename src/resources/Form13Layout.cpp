/*
 * Builds the "Tisk" window: a group of four choices of what to print and one print button below
 * it.
 */
#include "app/Main.h"
#include "resources/LayoutHelpers.h"

using namespace vcl;
using namespace layout;

void TForm13::CreateComponents() {
    setObjectName("Form13");
    setWindowTitle("Tisk");
    SetClientSize(253, 246);
    GroupBox1 = MakeGroup(this, "GroupBox1", 8, 8, 237, 193, QString());
    Label1 = MakeLabel(GroupBox1, "Label1", 16, 24, "Vyberte údaje pro tisk:");
    const char* captions[] = {"Vstupní hodnoty", "Výsledky", "Vstupní hodnoty a výsledky", "Vše"};
    TRadioButton** radios[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4};
    // Captions and fields are matched by index, so both arrays must keep the same order. The tops
    // run 56, 88, 120 and 152.
    for (int i = 0; i < 4; ++i)
        *radios[i] = MakeRadio(GroupBox1, QString("RadioButton%1").arg(i + 1), 16, 56 + 32 * i, 200,
                               captions[i]);
    Button1 = MakeButton(this, "Button1", 89, 212, 75, "Tisk");
}
