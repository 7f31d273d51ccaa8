/*
 * Builds the "Graf" window: a title label, the chart below it, and under that the chart type, the
 * channel and branch lists and the close button. SetUpChart gives the chart its title and axis
 * text.
 */
#include "chart/Form11.h"

#include "platform/Chart.h"
#include "platform/LookAndFeel.h"
#include "platform/RadioGroup.h"
#include "resources/LayoutHelpers.h"

using namespace vcl;

namespace {

void SetUpChart(TChart* chart) {
    chart->SetTitleText("Změna úrovně signálu při průchodu rozvodem");
    chart->SetLeftAxisTitle("[dBµV]");
}

}  // namespace

void TForm11::CreateComponents() {
    setObjectName("Form11");
    setWindowTitle("Graf");
    SetBorderIcons(this, false);  // a dialog border
    SetClientSize(870, 552);
    RadioGroup1 = Make<TRadioGroup>(this, "RadioGroup1", 8, 456, 185, 89);
    RadioGroup1->setTitle("Vyberte typ zobrazení grafu:");
    RadioGroup1->SetItems({"Základní graf", "Rozšířený graf"});
    RadioGroup1->SetItemIndex(0);  // "Základní graf"
    Button1 = layout::MakeButton(this, "Button1", 784, 512, 75, "Zavřít");
    ComboBox1 = layout::MakeList(this, "ComboBox1", 208, 480, 217);
    Label1 = layout::MakeLabel(this, "Label1", 208, 464, "Vyberte kanál:");
    Chart1 = Make<TChart>(this, "Chart1", 8, 56, 849, 393);
    SetUpChart(Chart1);
    ComboBox2 = layout::MakeList(this, "ComboBox2", 440, 480, 185);
    // The branch list is filled here but hidden together with Label2, so the window is built with
    // just the channel list showing.
    for (const char* item : {"1", "2", "3"})
        ComboBox2->AddItem(item);
    ComboBox2->hide();
    Label2 = layout::MakeLabel(this, "Label2", 440, 464, "Vyberte větev pro zobrazení hodnot:");
    Label2->hide();
    Label3 = Make<TLabel>(this, "Label3", 8, 16, 849, 25);
    layout::SetFontPixelSize(Label3, 21);
    // Keeps the label at the chart's width of 849; centring then places the text over the middle
    // of the chart.
    Label3->SetAutoSize(false);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // SetUpChart gives the chart the same wording, so a change of text has to be made in both
    // places.
    Label3->SetCaption("Změna úrovně signálu při průchodu rozvodem");
    // Each call puts its second widget after its first, so the pairs must run in this order to
    // form one chain.
    setTabOrder(RadioGroup1, Button1);
    setTabOrder(Button1, ComboBox1);
    setTabOrder(ComboBox1, ComboBox2);
}
