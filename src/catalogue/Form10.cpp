/*
 * Lists the records of one category in a grid and sorts, deletes or opens for editing what is
 * listed. A view change runs through ShowView, which sets the columns, CatalogueCategory and
 * CatalogueFilter and ends in FillCatalogueGrid. Every listed row carries its record's index in
 * ComponentBase, and selecting, deleting and replacing rely on it, so a change to the table calls
 * for a refill or a renumbering of the rows. The free functions reach the window through the
 * global Form10, which the constructor sets.
 */
#include "catalogue/Form10.h"

#include "app/Main.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/ComponentBase.h"
#include "catalogue/Form12.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace {

struct Column {
    const char* caption;
    int width;
};

// Column c shows field c of the record, and entry c of sortNames names column c, so both lists
// must follow the record's field order. The longest view has 8 columns, fields 0 to 7, which keeps
// the tag in field 8 out of the grid.
struct View {
    const char* title;
    std::vector<Column> columns;
    std::vector<const char*> sortNames;
};

// Category 1 is views[0] and category 6 is views[5]. The index is not checked here, so a caller
// must hold a category from 1 to 6.
const View& ViewOf(int category) {
    static const View views[6] = {
        {"Koaxiály",
         {{"Výrobce", 135}, {"Označení", 135}, {"Útlum", 50}, {"Poznámka", 460}},
         {"Výrobce", "Označení", "Útlum", "Poznámka"}},
        {"Rozbočovače",
         {{"Výrobce", 135},
          {"Označení", 135},
          {"Typ", 100},
          {"Průchozí útlum", 100},
          {"Vazební útlum", 100},
          {"Poznámka", 208}},
         {"Výrobce", "Označení", "Typ", "Průchozí útlum", "Vazební útlum", "Poznámka"}},
        {"Zásuvky",
         {{"Výrobce", 135},
          {"Označení", 135},
          {"Typ zásuvky", 70},
          {"Průchozí útlum", 135},
          {"Vazební útlum", 135},
          {"Poznámka", 167}},
         {"Výrobce", "Označení", "Typ", "Průchozí útlum", "Vazební útlum", "Poznámka"}},
        {"Předzesilovače",
         {{"Výrobce", 135}, {"Označení", 135}, {"Zesílení", 50}, {"Šum", 50}, {"Poznámka", 409}},
         {"Výrobce", "Označení", "Zesílení", "Šum", "Poznámka"}},
        {"Zesilovače",
         {{"Výrobce", 135},
          {"Označení", 135},
          {"Typ", 85},
          {"Zesílení", 50},
          {"Rozsah", 50},
          {"Šum", 50},
          {"Max. výst. úroveň", 100},
          {"Poznámka", 171}},
         {"Výrobce", "Označení", "Typ", "Zesílení", "Rozsah regulace", "Šum", "Max. výst. úroveň",
          "Poznámka"}},
        {"Konvertory",
         {{"Výrobce", 135},
          {"Označení", 135},
          {"Zesílení", 50},
          {"Max. výst. úroveň", 100},
          {"Poznámka", 359}},
         {"Výrobce", "Označení", "Zesílení", "Max. výst. úroveň", "Poznámka"}},
    };
    return views[category - 1];
}

bool IsCategory(int category) { return category >= 1 && category <= 6; }

// The number of columns of the view shown.
int ShownColumnCount() { return Form10->StringGrid1->ColCount(); }

// The order matters: NarrowCatalogueView compares CatalogueCategory with the insert target's
// category and may replace CatalogueFilter, so both are set before it. The fill reads the column
// count and the filter and therefore comes last.
void ShowView(int category, bool narrow) {
    const View& view = ViewOf(category);
    TForm10* f = Form10;
    f->Label1->SetCaption(view.title);
    CatalogueCategory = category;
    vcl::TStringGrid* grid = f->StringGrid1;
    const int columns = static_cast<int>(view.columns.size());
    grid->SetColCount(columns);
    grid->SetRowCount(20);
    for (int c = 0; c < columns; ++c) {
        grid->SetColWidth(c, view.columns[c].width);
        grid->SetCell(c, 0, view.columns[c].caption);
    }
    CatalogueFilter = CategoryTag(category);
    if (narrow)
        NarrowCatalogueView();
    FillCatalogueGrid();
}

}  // namespace

TForm10::TForm10(QWidget* parent) : vcl::TForm(parent) {
    Form10 = this;
    CreateComponents();
    BindHandlers();
}

vcl::TButton* TForm10::CategoryButton(int category) const {
    vcl::TButton* const buttons[6] = {Button1, Button2, Button3, Button4, Button5, Button6};
    return IsCategory(category) ? buttons[category - 1] : nullptr;
}

void TForm10::BindHandlers() {
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button6->OnClick = [this] { Button6Click(); };
    Button7->OnClick = [this] { Button7Click(); };
    Button9->OnClick = [this] { Button9Click(); };
    Button10->OnClick = [this] { Button10Click(); };
    Button11->OnClick = [this] { Button11Click(); };
    Button12->OnClick = [this] { Button12Click(); };
    Button15->OnClick = [this] { Button15Click(); };
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
}

// Narrowing is asked for only where field 2 holds a type text; for cables, preamplifiers and
// converters that field is an attenuation or a gain.
void ShowCoaxials() { ShowView(ccCoaxialCable, false); }
void ShowSplitters() { ShowView(ccSplitter, true); }
void ShowOutlets() { ShowView(ccOutlet, true); }
void ShowPreamplifiers() { ShowView(ccPreamplifier, false); }
void ShowAmplifiers() { ShowView(ccAmplifier, true); }
void ShowConverters() { ShowView(ccConverter, false); }

void ShowCatalogueView(int category) {
    switch (category) {
    case ccCoaxialCable: ShowCoaxials(); break;
    case ccSplitter: ShowSplitters(); break;
    case ccOutlet: ShowOutlets(); break;
    case ccPreamplifier: ShowPreamplifiers(); break;
    case ccAmplifier: ShowAmplifiers(); break;
    case ccConverter: ShowConverters(); break;
    default: break;
    }
}

void FillSortList(int category) {
    vcl::TComboBox* list = Form10->ComboBox1;
    list->ClearItems();
    if (!IsCategory(category))
        return;
    for (const char* name : ViewOf(category).sortNames)
        list->AddItem(name);
}

// Keeps the records whose key field equals CatalogueFilter exactly, in table order. With the
// filter "Koncová" and CatalogueSubtypeFilter set, a record is listed if field 2 reads "Koncová"
// and field 8 holds the category's tag.
void FillCatalogueGrid() {
    vcl::TStringGrid* grid = Form10->StringGrid1;
    const int columns = grid->ColCount();
    const QString tag = CategoryTag(CatalogueCategory);
    // A narrowed list takes the type text from the view's own category only.
    const int keyField = CatalogueSubtypeFilter ? 2 : 8;
    std::vector<vcl::GridRow> rows;
    for (int k = 0; k < static_cast<int>(ComponentBase.size()); ++k) {
        const ComponentRecord& record = ComponentBase[k];
        if (record.Field(keyField) != CatalogueFilter)
            continue;
        if (CatalogueSubtypeFilter && record.Field(8) != tag)
            continue;
        vcl::GridRow row;
        // The table index, not the row number: if records 4 and 7 match, row 1 carries 4 and row 2
        // carries 7.
        row.object = k;
        row.cells.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.cells.append(record.Field(c));
        rows.push_back(std::move(row));
    }
    grid->SetDataRows(std::move(rows));
    // Narrowing lasts for one fill. The next fill compares field 8 again, so CatalogueFilter must
    // hold a category tag by then.
    CatalogueSubtypeFilter = 0;
}

namespace {

const QCollator& CzechCollator() {
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Czech, QLocale::Czechia));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        // Digits compare as text, so "10" sorts before "9".
        c.setNumericMode(false);
        return c;
    }();
    return collator;
}

}  // namespace

void SwapGridRows(int a, int b) { Form10->StringGrid1->SwapRows(a, b); }

// The order of repeated passes that exchange neighbours until none is out of
// order: a stable ascending sort, found here without the quadratic passes.
void SortCatalogueGrid() {
    vcl::TStringGrid* grid = Form10->StringGrid1;
    const int rows = grid->RowCount();
    if (rows < 3)
        return;
    // One key per row is made up front, so the texts are not collated anew in each comparison. The
    // header's key at index 0 takes no part in the sort and only keeps index and row number equal.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(rows);
    for (int r = 0; r < rows; ++r)
        keys.push_back(CzechCollator().sortKey(grid->Cell(CatalogueSortColumn, r)));
    std::vector<int> order(rows - 1);
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    // Row r of the result is row order[r - 1] of the grid: follow each cycle by exchanges.
    std::vector<int> at(rows), where(rows);
    // at[p] is the original row now standing at p, and where[x] is the present place of original
    // row x; each exchange must update both. For the order {3, 1, 2}, r = 1 swaps rows 1 and 3, r
    // = 2 finds original row 1 at place 3 and swaps 2 and 3, and r = 3 is already right.
    std::iota(at.begin(), at.end(), 0);
    std::iota(where.begin(), where.end(), 0);
    for (int r = 1; r < rows; ++r) {
        const int from = where[order[r - 1]];
        if (from == r)
            continue;
        SwapGridRows(r, from);
        std::swap(at[r], at[from]);
        where[at[r]] = r;
        where[at[from]] = from;
    }
}

int SelectedComponentIndex() {
    const vcl::TStringGrid* grid = Form10->StringGrid1;
    const int row = grid->Row();
    if (row < 1)
        return -1;
    const int index = grid->RowObject(row);
    return index >= 0 && index < static_cast<int>(ComponentBase.size()) ? index : -1;
}

// Removal shifts the indices of the records behind, so the view is rebuilt even after a failed
// save; the rows then stand in table order again, not sorted.
void DeleteSelectedComponent() {
    const int index = SelectedComponentIndex();
    if (index < 0)
        return;
    RemoveComponent(index);
    // A failed save keeps the change in the table, so the list is not read back.
    if (SaveComponentBase())
        LoadComponentBase();
    ShowCatalogueView(CatalogueCategory);
}

void WriteRowCellsToGrid() {
    vcl::TStringGrid* grid = Form10->StringGrid1;
    const int row = grid->Row();
    if (row < 1)
        return;
    for (int c = 0; c < grid->ColCount(); ++c)
        grid->SetCell(c, row, CatalogueRowCells[c]);
}

// A click on the category already shown refills only the sort list; the rows keep their sorting
// and any narrowing.
void TForm10::CategoryButtonClick(int category) {
    FillSortList(category);
    if (CatalogueCategory != category)
        ShowCatalogueView(category);
}

void TForm10::Button1Click() { CategoryButtonClick(ccCoaxialCable); }
void TForm10::Button2Click() { CategoryButtonClick(ccSplitter); }
void TForm10::Button3Click() { CategoryButtonClick(ccOutlet); }
void TForm10::Button4Click() { CategoryButtonClick(ccPreamplifier); }
void TForm10::Button5Click() { CategoryButtonClick(ccAmplifier); }
void TForm10::Button6Click() { CategoryButtonClick(ccConverter); }

void TForm10::Button7Click() {
    const int index = ComboBox1->ItemIndex();
    // With nothing chosen in the list the index is -1 and the previous sort column is used again.
    if (index >= 0 && index < ShownColumnCount())
        CatalogueSortColumn = index;
    SortCatalogueGrid();
}

void TForm10::Button9Click() {
    CatalogueEditMode = 0;
    Form12->ShowModal();
}

void TForm10::Button10Click() {
    // With no record listed the selected row would be the header row.
    if (SelectedComponentIndex() < 0)
        return;
    CatalogueEditMode = 1;
    Form12->ShowModal();
}

void TForm10::Button11Click() { DeleteSelectedComponent(); }

void TForm10::Button15Click() { Close(); }

// The flag is set only by an ordinary opening, so the first of these starts with the cables even
// if a save opening came before it. The sort list is filled last because ShowCoaxials may have
// changed CatalogueCategory.
void TForm10::FormShow() {
    LoadComponentBase();
    if (CatalogueInsertMode) {
        // The view OpenCatalogueForInsert prepared stays.
    } else if (CatalogueSaveFromWizard) {
        ShowCatalogueView(CatalogueCategory);
    } else if (!CatalogueViewInitialised) {
        ShowCoaxials();
        CatalogueViewInitialised = 1;
    } else {
        ShowCatalogueView(CatalogueCategory);
    }
    FillSortList(CatalogueCategory);
}

// In a save opening the editor comes up by itself, in add mode. Its FormShow clears
// CatalogueSaveFromWizard, so this window does not open it again when it is activated after the
// editor closes.
void TForm10::FormActivate() {
    if (!CatalogueSaveFromWizard)
        return;
    CatalogueEditMode = 0;
    Form12->ShowModal();
}
