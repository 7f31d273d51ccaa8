/*
 * Builds the "Komponenty" window at fixed pixel positions: a left column of three group boxes, a
 * grid beside it, and a label and two buttons along the bottom. The boxes hold the category
 * buttons, the editing buttons and the sort choice. Each control is stored in a field of the form
 * and also carries an object name.
 */
#include "catalogue/Form10.h"
#include "resources/LayoutHelpers.h"

namespace {

// Every button of the window is 75 x 25.
vcl::TButton* MakeButton(QWidget* parent, const QString& name, int left, int top,
                         const QString& caption) {
    return layout::MakeButton(parent, name, left, top, 75, caption);
}

}  // namespace

void TForm10::CreateComponents() {
    using namespace vcl;
    setObjectName("Form10");
    setWindowTitle("Komponenty");
    SetClientSize(914, 511);
    Button12 = MakeButton(this, "Button12", 752, 472, "Vložit");
    GroupBox1 = layout::MakeGroup(this, "GroupBox1", 8, 16, 93, 209, "Zobrazit");
    // The order decides which button gets which caption: entry i belongs to Button(i + 1).
    const char* categories[6] = {"Koaxiály",       "Rozbočovače", "Zásuvky",
                                 "Předzesilovače", "Zesilovače",  "Konvertory"};
    // Holds the addresses of the form's fields, so the loop can assign the fields themselves.
    TButton** buttons[6] = {&Button1, &Button2, &Button3, &Button4, &Button5, &Button6};
    // Buttons stand 32 apart: the first at top 16, the sixth at 16 + 32 * 5 = 176, within the
    // box's height of 209.
    for (int i = 0; i < 6; ++i)
        *buttons[i] =
            MakeButton(GroupBox1, QString("Button%1").arg(i + 1), 8, 16 + 32 * i, categories[i]);
    GroupBox2 = layout::MakeGroup(this, "GroupBox2", 8, 232, 93, 113, "Funkce");
    Button9 = MakeButton(GroupBox2, "Button9", 8, 16, "Přidat");
    Button10 = MakeButton(GroupBox2, "Button10", 8, 48, "Upravit");
    Button11 = MakeButton(GroupBox2, "Button11", 8, 80, "Odstanit");
    StringGrid1 = Make<TStringGrid>(this, "StringGrid1", 112, 16, 787, 449);
    Button15 = MakeButton(this, "Button15", 832, 472, "Storno");
    Label1 = layout::MakeLabel(this, "Label1", 120, 472, QString());
    layout::SetFontPixelSize(Label1, 19);
    Label1->SetCaption(QString());
    GroupBox3 = layout::MakeGroup(this, "GroupBox3", 8, 352, 93, 113, "Řazení");
    Label2 = layout::MakeLabel(GroupBox3, "Label2", 8, 24, "Seřadit dle:");
    ComboBox1 = layout::MakeList(GroupBox3, "ComboBox1", 8, 44, 77);
    Button7 = MakeButton(GroupBox3, "Button7", 8, 76, "OK");
}
