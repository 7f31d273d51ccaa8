/*
 * Binds the two lists of the results window to the table fill. Choosing a channel stores its index
 * in SelectedResultChannel before ShowDetailedResults runs.
 */
#include "results/Form15.h"

#include "app/Main.h"
#include "app/StartValues.h"
#include "results/DetailedResults.h"

int SelectedResultChannel;

void ResetResultsWindowState() { ResetToStart(SelectedResultChannel); }

TForm15::TForm15(QWidget* parent) : vcl::TForm(parent) {
    Form15 = this;
    // The lists must exist before BindHandlers, which writes through their pointers.
    CreateComponents();
    BindHandlers();
}

void TForm15::BindHandlers() {
    ComboBox1->OnChange = [this] { ComboBox1Change(); };
    ComboBox2->OnChange = [this] { ComboBox2Change(); };
}

void TForm15::ComboBox1Change() {
    SelectedResultChannel = ComboBox1->ItemIndex();
    ShowDetailedResults();
}

// The fill reads the branch list's index itself.
void TForm15::ComboBox2Change() { ShowDetailedResults(); }
