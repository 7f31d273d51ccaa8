#pragma once
// The component catalogue window.
#include "platform/Controls.h"
#include "platform/Grid.h"

class TForm10 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);

    vcl::TButton* Button12;     // "Vložit"
    vcl::TGroupBox* GroupBox1;  // "Zobrazit"
    vcl::TButton* Button1;      // "Koaxiály"
    vcl::TButton* Button2;      // "Rozbočovače"
    vcl::TButton* Button3;      // "Zásuvky"
    vcl::TButton* Button4;      // "Předzesilovače"
    vcl::TButton* Button5;      // "Zesilovače"
    vcl::TButton* Button6;      // "Konvertory"
    vcl::TGroupBox* GroupBox2;  // "Funkce"
    vcl::TButton* Button9;      // "Přidat"
    vcl::TButton* Button10;     // "Upravit"
    vcl::TButton* Button11;     // "Odstanit"
    vcl::TStringGrid* StringGrid1;
    vcl::TButton* Button15;     // "Storno"
    vcl::TLabel* Label1;        // the view's title
    vcl::TGroupBox* GroupBox3;  // "Řazení"
    vcl::TLabel* Label2;        // "Seřadit dle:"
    vcl::TComboBox* ComboBox1;  // the sort list
    vcl::TButton* Button7;      // "OK"

    // The six category buttons, Button1 .. Button6.
    vcl::TButton* CategoryButton(int category) const;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button15Click();
    void FormShow();
    void FormActivate();

private:
    void CreateComponents();
    void BindHandlers();
    void CategoryButtonClick(int category);
};

// The six views: title, columns and sort list of one category, then the fill.
void ShowCoaxials();
void ShowSplitters();
void ShowOutlets();
void ShowPreamplifiers();
void ShowAmplifiers();
void ShowConverters();
// The view of a category 1..6; any other category changes nothing.
void ShowCatalogueView(int category);
// The sort list gets the sort names of a category's view.
void FillSortList(int category);

// Lists the records that match CatalogueFilter; clears CatalogueSubtypeFilter.
void FillCatalogueGrid();
// Sorts the grid's data rows on CatalogueSortColumn: ascending, Czech collation
// without regard to case, equal texts keeping their order.
void SortCatalogueGrid();
void SwapGridRows(int a, int b);
// Removes the record of the selected row, saves, loads and shows the view again.
void DeleteSelectedComponent();
// Writes CatalogueRowCells into the selected row.
void WriteRowCellsToGrid();
// The table index of the record the selected row stands for, -1 when the grid
// lists no record.
int SelectedComponentIndex();
