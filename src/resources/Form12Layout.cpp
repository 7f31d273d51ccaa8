/*
 * Builds an entry form of two columns, at left 64 and 232, with rows 56 pixels apart and each
 * caption 16 above its field. Several captions are left empty here, and PlaceTypeList moves the
 * type list between two rows according to the category.
 */
#include "catalogue/CatalogueState.h"
#include "catalogue/Form12.h"
#include "resources/LayoutHelpers.h"

void TForm12::CreateComponents() {
    using namespace vcl;
    using layout::MakeEdit;
    using layout::MakeLabel;
    setObjectName("Form12");
    setWindowTitle(QString());
    SetClientSize(428, 289);
    Button1 = layout::MakeButton(this, "Button1", 88, 232, 75, "Přidat");
    Button2 = layout::MakeButton(this, "Button2", 256, 232, 75, "Storno");
    Edit1 = MakeEdit(this, "Edit1", 64, 32);
    Edit2 = MakeEdit(this, "Edit2", 232, 32);
    Edit3 = MakeEdit(this, "Edit3", 64, 88);
    Edit4 = MakeEdit(this, "Edit4", 232, 88);
    Edit5 = MakeEdit(this, "Edit5", 64, 144);
    Edit6 = MakeEdit(this, "Edit6", 232, 144);
    Label1 = MakeLabel(this, "Label1", 64, 16, "Výrobce:");
    Label2 = MakeLabel(this, "Label2", 232, 16, "Označení:");
    Label3 = MakeLabel(this, "Label3", 64, 72, QString());
    Label4 = MakeLabel(this, "Label4", 232, 72, QString());
    Label5 = MakeLabel(this, "Label5", 64, 128, QString());
    Label6 = MakeLabel(this, "Label6", 232, 128, QString());
    // Shares its position with Edit6 and is created later, so it covers that field whenever both
    // are visible.
    ComboBox1 = layout::MakeList(this, "ComboBox1", 232, 144, 145);
    Edit7 = MakeEdit(this, "Edit7", 64, 200);
    Label7 = MakeLabel(this, "Label7", 64, 184, QString());
    Label8 = MakeLabel(this, "Label8", 232, 184, QString());
    // Labels 9 to 12 stand to the right of Edit3 to Edit6, 120 pixels from the field's left edge
    // and 8 below its top.
    Label9 = MakeLabel(this, "Label9", 184, 96, QString());
    Label10 = MakeLabel(this, "Label10", 352, 96, QString());
    Label11 = MakeLabel(this, "Label11", 184, 152, QString());
    Label12 = MakeLabel(this, "Label12", 352, 152, QString());
}

// The type list takes Edit6's place; in the amplifiers' layout, which shows Edit6,
// it stands beside Edit7.
void TForm12::PlaceTypeList(int category) {
    // 200 is the row of Edit7, where Label8 at top 184 stands just above the list; 144 is the row
    // of Edit6.
    vcl::SetTop(ComboBox1, category == ccAmplifier ? 200 : 144);
}
