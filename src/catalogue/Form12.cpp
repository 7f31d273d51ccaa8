/*
 * Edits one catalogue record, with labels, units and visible fields that depend on
 * CatalogueCategory. FormShow clears and lays out the editor, then fills it from the selected grid
 * row for a replace or from the wizard's fields for a save opening. Button1Click turns the fields
 * into a record, appends it to the table and saves. CatalogueEditMode, set before the window
 * opens, decides whether the catalogue list is then filled again (add) or only the selected row is
 * rewritten (replace).
 */
#include "catalogue/Form12.h"

#include "app/Main.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/ComponentBase.h"
#include "catalogue/Form10.h"

#include <QStringList>

namespace {

// These texts are stored in field 2, and a narrowed list and findText look them up again, so
// rewording one would cut off the records saved with the old text. Each must also fit the 19 bytes
// SetField keeps.
QStringList TypeTexts(int category) {
    switch (category) {
    case ccSplitter: return {"Dvojnásobný", "Trojnásobný", "Odbočovač"};
    case ccOutlet: return {"Průchozí", "Koncová"};
    case ccAmplifier: return {"Kanálový-TV", "Kanálový-VKV", "Širokopásmový", "Domovní"};
    default: return {};
    }
}

// What the editor shows for one category.
struct EditorLayout {
    const char* label3;
    const char* unit3;
    const char* label4;
    const char* unit4;
    const char* label5;  // nullptr: Label5, Edit5 and Label11 hidden
    const char* unit5;
    const char* label6;  // nullptr: hidden
    bool edit6;          // Edit6 and Label12 shown
    bool typeList;       // ComboBox1 shown
    const char* label7;  // nullptr: Label7 and Edit7 hidden
    const char* label8;
};

// Label6 has two uses: for splitters and outlets it names the type list, for amplifiers it names
// Edit6 and the type list gets Label8 instead. The category must be from 1 to 6, as it indexes the
// table unchecked.
const EditorLayout& LayoutOf(int category) {
    static const EditorLayout layouts[6] = {
        {"Útlum:", "[dB]", "Poznámka:", "", nullptr, "", nullptr, false, false, nullptr, ""},
        {" Průchozí útlum:", "[dB]", " Vazební útlum:", "[dB]", "Poznámka:", "", "Typ:", false,
         true, nullptr, ""},
        {"Průchozí útlum:", "[dB]", "Vazební útlum:", "[dB]", "Poznámka:", "",
         "Typ zásuvky:", false, true, nullptr, ""},
        {"Zesílení:", "[dB]", "Šum:", "[dB]", "Poznámka:", "", nullptr, false, false, nullptr, ""},
        {"Zesílení:", "[dB]", "Rozsah regulace:", "[dB]", "Šum:", "[dB]",
         "Max. výst. úroveň:", true, true, "Poznámka:", "Typ zesilovače:"},
        {"Zesílení:", "[dB]", "Max. výst. úroveň:", "[dBuV]", "Poznámka:", "", nullptr, false,
         false, nullptr, ""},
    };
    return layouts[category - 1];
}

bool IsCategory(int category) { return category >= 1 && category <= 6; }

}  // namespace

TForm12::TForm12(QWidget* parent) : vcl::TForm(parent) {
    Form12 = this;
    CreateComponents();
    BindHandlers();
}

void TForm12::BindHandlers() {
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Edit3->OnKeyPress = [this](QChar& key) { Edit3KeyPress(key); };
    Edit4->OnKeyPress = [this](QChar& key) { Edit4KeyPress(key); };
    Edit5->OnKeyPress = [this](QChar& key) { Edit5KeyPress(key); };
    Edit6->OnKeyPress = [this](QChar& key) { Edit6KeyPress(key); };
    OnShow = [this] { FormShow(); };
}

void TForm12::ClearFields() {
    for (vcl::TEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7})
        e->SetText(QString());
    ComboBox1->SetItemIndex(-1);
}

void TForm12::LayOut(int category) {
    const EditorLayout& l = LayoutOf(category);
    Label3->SetCaption(l.label3);
    Label9->SetCaption(l.unit3);
    Label4->SetCaption(l.label4);
    Label10->SetCaption(l.unit4);
    const bool five = l.label5 != nullptr;
    for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Edit5),
                       static_cast<QWidget*>(Label11)})
        vcl::SetVisible(w, five);
    Label5->SetCaption(five ? l.label5 : "");
    Label11->SetCaption(l.unit5);
    vcl::SetVisible(Label6, l.label6 != nullptr);
    Label6->SetCaption(l.label6 ? l.label6 : "");
    vcl::SetVisible(Edit6, l.edit6);
    vcl::SetVisible(Label12, l.edit6);
    Label12->SetCaption(l.edit6 ? "[dBuV]" : "");
    ComboBox1->ClearItems();
    for (const QString& type : TypeTexts(category))
        ComboBox1->AddItem(type);
    // Cleared after the items are added, so that the editor opens with no type chosen.
    ComboBox1->SetItemIndex(-1);
    vcl::SetVisible(ComboBox1, l.typeList);
    if (l.typeList)
        PlaceTypeList(category);
    vcl::SetVisible(Label7, l.label7 != nullptr);
    vcl::SetVisible(Edit7, l.label7 != nullptr);
    Label7->SetCaption(l.label7 ? l.label7 : "");
    vcl::SetVisible(Label8, category == ccAmplifier);
    Label8->SetCaption(l.label8);
}

// Grid column c holds record field c. Where field 2 is a type, the values start one column later:
// Edit3 takes column 3 for a splitter but column 2 for a converter. RecordFromEditor makes the
// same shift in reverse, so the two must be changed together. LayOut has to run first, since
// chooseType searches the list it fills.
void TForm12::FillFromSelectedRow(int category) {
    const vcl::TStringGrid* grid = Form10->StringGrid1;
    const int row = grid->Row();
    auto cell = [&](int c) { return grid->Cell(c, row); };
    auto chooseType = [&] { ComboBox1->SetItemIndex(ComboBox1->findText(cell(2))); };
    switch (category) {
    case ccCoaxialCable:
        Edit3->SetText(cell(2));
        Edit4->SetText(cell(3));
        break;
    case ccSplitter:
    case ccOutlet:
        Edit3->SetText(cell(3));
        Edit4->SetText(cell(4));
        Edit5->SetText(cell(5));
        chooseType();
        break;
    case ccPreamplifier:
    case ccConverter:
        Edit3->SetText(cell(2));
        Edit4->SetText(cell(3));
        Edit5->SetText(cell(4));
        break;
    case ccAmplifier: {
        vcl::TEdit* const edits[5] = {Edit3, Edit4, Edit5, Edit6, Edit7};
        for (int i = 0; i < 5; ++i)
            edits[i]->SetText(cell(3 + i));
        chooseType();
        break;
    }
    default: break;
    }
}

// The wizard's values come last because ClearFields and LayOut would wipe them, and an outlet's
// type can be chosen only once LayOut has filled the list.
void TForm12::FormShow() {
    for (vcl::TLabel* l : {Label9, Label10, Label11, Label12})
        l->SetCaption(QString());
    ClearFields();
    const bool replace = CatalogueEditMode == 1;
    const vcl::TStringGrid* grid = Form10->StringGrid1;
    if (replace) {
        Edit1->SetText(grid->Cell(0, grid->Row()));
        Edit2->SetText(grid->Cell(1, grid->Row()));
    }
    if (IsCategory(CatalogueCategory)) {
        LayOut(CatalogueCategory);
        if (replace)
            FillFromSelectedRow(CatalogueCategory);
    }
    if (CatalogueSaveFromWizard) {
        FillEditorFromWizardFields();
        CatalogueSaveFromWizard = 0;
    }
}

namespace {

ComponentRecord RecordFromEditor() {
    TForm12* e = Form12;
    ComponentRecord record;
    vcl::TEdit* const edits[7] = {e->Edit1, e->Edit2, e->Edit3, e->Edit4,
                                  e->Edit5, e->Edit6, e->Edit7};
    for (int i = 0; i < 7; ++i)
        record.SetField(i, edits[i]->Text());
    const int category = CatalogueCategory;
    // The type goes into field 2 of the categories that have one; with no type
    // chosen the field stays empty rather than holding the first value.
    if (category == ccSplitter || category == ccOutlet || category == ccAmplifier) {
        // The first loop put Edit3 into field 2; the type replaces it and the values move up by
        // one. For an amplifier Edit3 goes to field 3 and Edit7 to field 7; for the other two
        // Edit5 ends in field 5.
        record.SetField(2, e->ComboBox1->Text());
        const int last = category == ccAmplifier ? 7 : 5;
        for (int f = 3; f <= last; ++f)
            record.SetField(f, edits[f - 1]->Text());
    }
    record.SetField(8, CategoryTag(category));
    // A narrowed view leaves a type text in the filter. Putting the tag back makes the fill after
    // an add list the whole category.
    CatalogueFilter = CategoryTag(category);
    return record;
}

}  // namespace

// The record is built before anything else, while the fields still hold the input. In a replace
// the texts are read back from the record, so the row shows what was stored, cut to the field
// size, rather than what was typed.
void AppendComponentFromEditor() {
    const ComponentRecord record = RecordFromEditor();
    AppendComponent(record);
    Form12->Close();
    const bool saved = SaveComponentBase();
    if (CatalogueEditMode == 1) {
        for (int f = 0; f < 9; ++f)
            CatalogueRowCells[f] = record.Field(f);
        return;
    }
    // A failed save keeps the new record in the table instead of reading it back.
    if (saved)
        LoadComponentBase();
    FillCatalogueGrid();
}

namespace {

// The selected row's record is replaced in memory and the table saved once: the
// other records keep their order and the new one stands last, in the file as in a
// delete followed by an append. The row keeps its place and stands for the new record.
void ReplaceSelectedComponent() {
    // The index is read before the removal, because the rows still match the table only then.
    // WriteRowCellsToGrid must follow the append, which fills CatalogueRowCells. Example with 5
    // records and index 1 replaced: rows carrying 2, 3 and 4 now carry 1, 2 and 3, and the edited
    // row carries 4, the new record's place at the end.
    const int index = SelectedComponentIndex();
    RemoveComponent(index);
    AppendComponentFromEditor();
    WriteRowCellsToGrid();
    vcl::TStringGrid* grid = Form10->StringGrid1;
    if (index >= 0)
        for (int r = 1; r < grid->RowCount(); ++r)
            if (grid->RowObject(r) > index)
                grid->SetRowObject(r, grid->RowObject(r) - 1);
    grid->SetRowObject(grid->Row(), ComponentCount - 1);
}

}  // namespace

void TForm12::Button1Click() {
    if (CatalogueEditMode == 1)
        ReplaceSelectedComponent();
    else
        AppendComponentFromEditor();
    ClearFields();
}

void TForm12::Button2Click() { Close(); }

void TForm12::Edit1KeyPress(QChar& key) { vcl::NumericKeyFilter(key); }

void TForm12::Edit3KeyPress(QChar& key) { vcl::NumericKeyFilter(key); }

// For cables, category 1, Edit4 is the free-text note; from category 2 on it holds a number.
void TForm12::Edit4KeyPress(QChar& key) {
    if (CatalogueCategory >= 2)
        vcl::NumericKeyFilter(key);
}

// Only an amplifier has a number here; where the other categories show Edit5 it is the note.
void TForm12::Edit5KeyPress(QChar& key) {
    if (CatalogueCategory == ccAmplifier)
        vcl::NumericKeyFilter(key);
}

void TForm12::Edit6KeyPress(QChar& key) {
    if (CatalogueCategory == ccAmplifier)
        vcl::NumericKeyFilter(key);
}
