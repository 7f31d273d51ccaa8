#pragma once
// The results window: for the channel (and branch) chosen in its lists, the level
// and C/N at every outlet of the last calculation.
#include "platform/Controls.h"

class TFrame29;
class TFrame30;

class TForm15 : public vcl::TForm {
    Q_OBJECT

public:
    explicit TForm15(QWidget* parent = nullptr);

    vcl::TComboBox* ComboBox1;  // the distributed channels and the FM band
    TFrame29* Frame291;         // the star's table
    TFrame30* Frame301;         // a branch's table
    vcl::TComboBox* ComboBox2;  // the branches
    vcl::TLabel* Label1;        // "Vyberte rozváděný kanál:"
    vcl::TLabel* Label2;        // "Vyberte větev rozvodu:"

    void ComboBox1Change();
    void ComboBox2Change();

private:
    void CreateComponents();
    void BindHandlers();
};

// The item chosen in ComboBox1 when the table was last filled.
extern int SelectedResultChannel;
// SelectedResultChannel back to its start value.
void ResetResultsWindowState();
