#pragma once
// The component editor.
#include "platform/Controls.h"

class TForm12 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm12(QWidget* parent = nullptr);

    vcl::TButton* Button1;  // "Přidat"
    vcl::TButton* Button2;  // "Storno"
    vcl::TEdit* Edit1;      // maker
    vcl::TEdit* Edit2;      // designation
    vcl::TEdit* Edit3;
    vcl::TEdit* Edit4;
    vcl::TEdit* Edit5;
    vcl::TEdit* Edit6;
    vcl::TLabel* Label1;  // "Výrobce:"
    vcl::TLabel* Label2;  // "Označení:"
    vcl::TLabel* Label3;
    vcl::TLabel* Label4;
    vcl::TLabel* Label5;
    vcl::TLabel* Label6;
    vcl::TComboBox* ComboBox1;  // the type list
    vcl::TEdit* Edit7;
    vcl::TLabel* Label7;
    vcl::TLabel* Label8;
    vcl::TLabel* Label9;  // units
    vcl::TLabel* Label10;
    vcl::TLabel* Label11;
    vcl::TLabel* Label12;

    void FormShow();
    void Button1Click();
    void Button2Click();
    void Edit1KeyPress(QChar& key);
    void Edit3KeyPress(QChar& key);
    void Edit4KeyPress(QChar& key);
    void Edit5KeyPress(QChar& key);
    void Edit6KeyPress(QChar& key);

private:
    void CreateComponents();
    void BindHandlers();
    void ClearFields();
    void LayOut(int category);
    void PlaceTypeList(int category);
    void FillFromSelectedRow(int category);
};

// Builds the record of the editor's fields for CatalogueCategory, appends it,
// closes the editor and saves; an add then lists the category again, a replace
// hands the record's fields back in CatalogueRowCells.
void AppendComponentFromEditor();
