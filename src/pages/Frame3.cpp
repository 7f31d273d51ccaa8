/*
 * Runs page 2, where cable, outlet, splitter and distance values are typed in or exchanged with
 * the component catalogue. The constructor creates the controls, binds them and enters each
 * catalogue field group in CatalogueTargets; the insert, save and clear buttons then pass the
 * group's code, and the table entry supplies the edits and, for outlets and splitters, the type.
 * Topology and branch count are read from the other pages' controls on Form1 at the moment they
 * are needed.
 */
#include "pages/Frame3.h"

#include "app/Main.h"
#include "catalogue/CatalogueState.h"
#include "pages/CatalogueButtons.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"

using vcl::SetVisible;

namespace {
// Catalogue target codes of the page's field groups.
enum {
    // The codes index CatalogueTargets, and the destructor loops from the first to the last, so
    // they must stay contiguous with ctSplitter2 at the end.
    ctDistributionCable = 1,
    ctAntennaCable = 2,
    ctTerminalOutlet = 3,
    ctThroughOutlet = 4,
    ctSplitter1 = 5,
    ctSplitter2 = 6,
};

// The splitter type that fits target 5 or 6 on the chosen topology and branch
// count; empty where none is laid down.
QString SplitterType(int target) {
    // Two vertical branches give a type for splitter 1 only, and from three on splitter 2 has one
    // too. With neither button checked both results stay empty.
    const bool vertical = Form1->Frame11->VerticalButton->Checked();
    const bool horizontal = Form1->Frame11->HorizontalButton->Checked();
    const int index = Form1->Frame21->PocetVetviCB->ItemIndex();
    if (index < 0)
        return QString();
    const int branches = index + 1;
    if (target == ctSplitter1) {
        if (vertical && branches >= 2)
            return "Dvojnásobný";
        // Must come before the test for two or more, which would also accept 3. Horizontal
        // networks get "Dvojnásobný" for 2, "Trojnásobný" for 3, and from 4 on "Dvojnásobný" here
        // plus "Trojnásobný" for splitter 2.
        if (horizontal && branches == 3)
            return "Trojnásobný";
        if (horizontal && branches >= 2)
            return "Dvojnásobný";
    } else if (target == ctSplitter2) {
        if (vertical && branches >= 3)
            return "Odbočovač";
        if (horizontal && branches >= 4)
            return "Trojnásobný";
    }
    return QString();
}

}  // namespace

// CreateComponents must run first because the other two calls use the control pointers it sets.
TFrame3::TFrame3(QWidget* parent) : vcl::TFrame(parent) {
    CreateComponents();
    BindHandlers();
    RegisterCatalogueTargets();
}

TFrame3::~TFrame3() {
    // The table lies outside the page, so its entries are emptied to leave no pointers to these
    // edits. This clears whatever the slots hold, so a second page must not register before the
    // first is destroyed.
    for (int target = ctDistributionCable; target <= ctSplitter2; ++target)
        CatalogueTargets[target] = {};
}

void TFrame3::RegisterCatalogueTargets() {
    CatalogueTargets[ctDistributionCable] = {{Kabel1Text}};
    CatalogueTargets[ctAntennaCable] = {{Kabel2Text}};
    CatalogueTargets[ctTerminalOutlet] = {{KoncovaUtlumText}, [] { return QString("Koncová"); }};
    CatalogueTargets[ctThroughOutlet] = {{PrubeznaPruchoziText, PrubeznaVazebniText},
                                         [] { return QString("Průchozí"); }};
    // The type is worked out when the function is called, not here, so a later change of topology
    // or branch count is taken into account.
    CatalogueTargets[ctSplitter1] = {{Param1Text}, [] { return SplitterType(ctSplitter1); }};
    CatalogueTargets[ctSplitter2] = {{Param2aText, Param2bText},
                                     [] { return SplitterType(ctSplitter2); }};
}

void TFrame3::BindHandlers() {
    for (vcl::TEdit* edit :
         {VzdalenostodHSkRText, VzdalenostodRkRText, Kabel1Text, Kabel2Text, KoncovaUtlumText,
          PrubeznaPruchoziText, PrubeznaVazebniText, Param1Text, Param2aText, Param2bText})
        vcl::SetNumericFilter(edit);
    for (vcl::TEdit* edit : VzdalenostodRkUZText)
        vcl::SetNumericFilter(edit);
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    VyberVetveCB->OnChange = [this] { VyberVetveCBChange(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    SpeedButton5->OnClick = [this] { SpeedButton5Click(); };
    SpeedButton6->OnClick = [this] { SpeedButton6Click(); };
    TlacitkoVlozKoncova->OnClick = [this] { TlacitkoVlozKoncovaClick(); };
    TlacitkoUlozKoncova->OnClick = [this] { TlacitkoUlozKoncovaClick(); };
    TlacitkoOdstranKoncova->OnClick = [this] { TlacitkoOdstranKoncovaClick(); };
    TlacitkoVlozPruchozi->OnClick = [this] { TlacitkoVlozPruchoziClick(); };
    TlacitkoUlozPruchozi->OnClick = [this] { TlacitkoUlozPruchoziClick(); };
    TlacitkoOdstranPruchozi->OnClick = [this] { TlacitkoOdstranPruchoziClick(); };
    TlacitkoVlozParam1->OnClick = [this] { TlacitkoVlozParam1Click(); };
    TlacitkoUlozParam1->OnClick = [this] { TlacitkoUlozParam1Click(); };
    TlacitkoOdstranParam1->OnClick = [this] { TlacitkoOdstranParam1Click(); };
    TlacitkoVlozParam2->OnClick = [this] { TlacitkoVlozParam2Click(); };
    TlacitkoUlozParam2->OnClick = [this] { TlacitkoUlozParam2Click(); };
    TlacitkoOdstranParam2->OnClick = [this] { TlacitkoOdstranParam2Click(); };
}

// Only visibility changes; a value typed into Kabel2Text is kept while the field is hidden.
void TFrame3::CheckBox1Click() {
    const bool on = CheckBox1->Checked();
    SetVisible(Label2, on);
    SetVisible(Kabel2Text, on);
    SetVisible(Label8, on);
    SetVisible(Label21, on);
    SetVisible(SpeedButton4, on);
    SetVisible(SpeedButton5, on);
    SetVisible(SpeedButton6, on);
}

void ShowFirstOutletDistanceField() {
    TFrame3* page = Form1->Frame31;
    // All ten are hidden first so that at most one shows afterwards; a star returns with none.
    for (vcl::TEdit* edit : page->VzdalenostodRkUZText)
        edit->hide();
    if (Form1->Frame11->StarButton->Checked())
        return;
    // Item 4 shows index 4, the field of branch 5; -1, no choice, matches nothing and shows no
    // field.
    const int chosen = page->VyberVetveCB->ItemIndex();
    // With one branch the head-end distance is the only distance.
    if (chosen == 0 && Form1->Frame21->PocetVetviCB->ItemIndex() != 0)
        page->VzdalenostodRkUZText[0]->show();
    for (int k = 2; k <= 10; ++k)
        if (chosen == k - 1)
            page->VzdalenostodRkUZText[k - 1]->show();
}

void TFrame3::VyberVetveCBChange() { ShowFirstOutletDistanceField(); }

// Saving also passes a category: the two cable targets share ccCable, the two outlet targets
// ccOutlet and the two splitter targets ccSplitter.
void TFrame3::SpeedButton1Click() { CatalogueInsert(ctDistributionCable); }
void TFrame3::SpeedButton2Click() { CatalogueSave(ccCable, ctDistributionCable); }
void TFrame3::SpeedButton3Click() { CatalogueClear(ctDistributionCable); }
void TFrame3::SpeedButton4Click() { CatalogueInsert(ctAntennaCable); }
void TFrame3::SpeedButton5Click() { CatalogueSave(ccCable, ctAntennaCable); }
void TFrame3::SpeedButton6Click() { CatalogueClear(ctAntennaCable); }
void TFrame3::TlacitkoVlozKoncovaClick() { CatalogueInsert(ctTerminalOutlet); }
void TFrame3::TlacitkoUlozKoncovaClick() { CatalogueSave(ccOutlet, ctTerminalOutlet); }
void TFrame3::TlacitkoOdstranKoncovaClick() { CatalogueClear(ctTerminalOutlet); }
void TFrame3::TlacitkoVlozPruchoziClick() { CatalogueInsert(ctThroughOutlet); }
void TFrame3::TlacitkoUlozPruchoziClick() { CatalogueSave(ccOutlet, ctThroughOutlet); }
void TFrame3::TlacitkoOdstranPruchoziClick() { CatalogueClear(ctThroughOutlet); }
void TFrame3::TlacitkoVlozParam1Click() { CatalogueInsert(ctSplitter1); }
void TFrame3::TlacitkoUlozParam1Click() { CatalogueSave(ccSplitter, ctSplitter1); }
void TFrame3::TlacitkoOdstranParam1Click() { CatalogueClear(ctSplitter1); }
void TFrame3::TlacitkoVlozParam2Click() { CatalogueInsert(ctSplitter2); }
void TFrame3::TlacitkoUlozParam2Click() { CatalogueSave(ccSplitter, ctSplitter2); }
void TFrame3::TlacitkoOdstranParam2Click() { CatalogueClear(ctSplitter2); }

// Also empties Kabel2Text and the hidden branch distances, whose text the visibility handlers
// leave alone.
void TFrame3::ResetControls() {
    VzdalenostodHSkRText->SetText(QString());
    VzdalenostodRkRText->SetText(QString());
    for (vcl::TEdit* edit : VzdalenostodRkUZText)
        edit->SetText(QString());
    VyberVetveCB->SetItemIndex(-1);
    for (vcl::TEdit* edit : {Kabel1Text, Kabel2Text, KoncovaUtlumText, PrubeznaPruchoziText,
                             PrubeznaVazebniText, Param1Text, Param2aText, Param2bText})
        edit->SetText(QString());
    CheckBox1->SetChecked(false);
}
