/*
 * Opens the results window from the result page's button. The topology decides which table is
 * visible and whether the branch list is offered; the lists in use are refilled and set back to
 * their first item, and the table is filled before the window is shown modally.
 */
#include "results/Frame6.h"

#include "app/DesignState.h"
#include "app/Main.h"
#include "calc/PageOptions.h"
#include "pages/Frame1.h"
#include "results/ChannelList.h"
#include "results/DetailedResults.h"
#include "results/Form15.h"
#include "results/Frame29.h"
#include "results/Frame30.h"
#include "results/ResultCaptions.h"

#include <algorithm>

TFrame6::TFrame6(QWidget* parent) : vcl::TScrollingFrame(parent) { CreateComponents(); }

namespace {

// The star has one table of all its outlets; a branched network one table per branch.
void ShowTableOfTopology(TForm15* window) {
    const bool star = Form1->Frame11->StarButton->Checked();
    window->Frame291->setVisible(star);
    window->Frame301->setVisible(!star);
    window->ComboBox2->setVisible(!star);
    window->Label2->setVisible(!star);
    if (star)
        return;
    // Cleared first, or each opening would append the branches to those already listed.
    window->ComboBox2->ClearItems();
    const int branches = std::clamp(BranchCount, 0, 10);
    for (int b = 1; b <= branches; ++b)
        window->ComboBox2->AddItem("Větev " + QString::number(b));
    window->ComboBox2->SetItemIndex(0);
}

void FillResultChannelList(TForm15* window) {
    FillChannelList(window->ComboBox1, ChannelResultItem);
    window->ComboBox1->SetItemIndex(0);
    SelectedResultChannel = 0;
}

}  // namespace

void TFrame6::Button1Click() {
    TForm15* window = Form15;
    ShowTableOfTopology(window);
    FillResultChannelList(window);
    // Comes after both helpers, since the fill depends on the choices they reset.
    ShowDetailedResults();
    window->ShowModal();
}
