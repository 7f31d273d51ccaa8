/*
 * Opens the level chart window and redraws the chart when the view, the channel or the branch
 * changes. TForm1::Button4Click fills both lists, selects their first entries and draws once
 * before showing the window; after that each handler updates its state and calls BuildLevelChart.
 * The chosen channel is kept in ChartChannelIndex, while the branch is read from its list.
 */
#include "chart/Form11.h"

#include "app/DesignState.h"
#include "app/Main.h"
#include "chart/LevelChart.h"
#include "pages/Frame1.h"
#include "platform/RadioGroup.h"
#include "results/ChannelList.h"

TForm11::TForm11(QWidget* parent) : vcl::TForm(parent) {
    Form11 = this;
    CreateComponents();
    BindHandlers();
}

void TForm11::BindHandlers() {
    Button1->OnClick = [this] { Button1Click(); };
    RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
    ComboBox1->OnChange = [this] { ComboBox1Change(); };
    ComboBox2->OnChange = [this] { ComboBox2Change(); };
}

void TForm11::Button1Click() { Close(); }

void TForm11::RadioGroup1Click() {
    const int view = RadioGroup1->ItemIndex();
    if (view == cvBasic) {
        Label2->hide();
        ComboBox2->hide();
    }
    // A star has no branches to choose from, so its list stays hidden in the extended view too.
    if (view == cvExtended && !Form1->Frame11->StarButton->Checked()) {
        Label2->show();
        ComboBox2->show();
    }
    BuildLevelChart();
}

void TForm11::ComboBox1Change() {
    ChartChannelIndex = ComboBox1->ItemIndex();
    BuildLevelChart();
}

// The extended view reads the branch list's index itself.
void TForm11::ComboBox2Change() { BuildLevelChart(); }

namespace {

// The branched topologies list their branches, whatever view is chosen; the star's
// list is hidden and keeps its items.
void FillBranchList(TForm11* window) {
    if (Form1->Frame11->StarButton->Checked()) {
        window->ComboBox2->hide();
        window->Label2->hide();
        return;
    }
    window->ComboBox2->show();
    window->Label2->show();
    window->ComboBox2->ClearItems();
    // At most ten branches are listed; a BranchCount of 3 gives "Větev 1" to "Větev 3".
    for (int i = 1; i <= 10; ++i)
        if (BranchCount > i - 1)
            window->ComboBox2->AddItem("Větev " + QString::number(i));
    window->ComboBox2->SetItemIndex(0);
}

}  // namespace

void TForm1::Button4Click() {
    TForm11* window = Form11;
    FillBranchList(window);
    ChartItemCount = FillChannelList(window->ComboBox1, ChartChannelItem);
    window->ComboBox1->SetItemIndex(0);
    // Reset together with the list, so that the first chart does not use the channel of an earlier
    // opening.
    ChartChannelIndex = 0;
    window->ComboBox2->SetItemIndex(0);
    BuildLevelChart();
    window->ShowModal();
}
