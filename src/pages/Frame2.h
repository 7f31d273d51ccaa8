#pragma once
// Page 1: branches, outlets and distances.
#include "pages/Frame17.h"
#include "pages/Frame7.h"
#include "pages/Frame8.h"
#include "pages/Frame9.h"
#include "platform/Controls.h"

class TFrame2 : public vcl::TFrame {
    Q_OBJECT

public:
    explicit TFrame2(QWidget* parent);

    vcl::TGroupBox* Ramec1;  // "Větve"
    vcl::TLabel* Label1;
    vcl::TComboBox* PocetVetviCB;     // item i stands for i + 1 branches (star: outlets)
    vcl::TGroupBox* Ramec2;           // "Zásuvky"
    vcl::TGroupBox* GroupBox5;        // "Stejný počet zásuvek"
    vcl::TRadioButton* RadioButton5;  // "Ve všech větvích": one count for all
    vcl::TRadioButton* RadioButton4;  // "Nikde": a count per branch
    TFrame8* Frame81;
    vcl::TGroupBox* Ramec3;           // the distances
    vcl::TGroupBox* GroupBox6;        // "Stejná vzdálenost zásuvek"
    vcl::TRadioButton* RadioButton2;  // "Ve všech větvích": one common distance
    vcl::TRadioButton* RadioButton6;  // "V jedné větvi": one distance per branch
    vcl::TRadioButton* RadioButton1;  // "Nikde": every distance on its own
    TFrame9* Frame91;
    TFrame7* Frame71;
    TFrame17* Frame171;
    vcl::TGroupBox* GroupBox4;
    vcl::TImage* Image1;
    vcl::TImage* Image2;

    void PocetVetviCBChange();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton2Click();
    void RadioButton6Click();
    void RadioButton1Click();
    void Frame81PocetZasuvekCB1Click();
    void Frame81PocetZasuvekCB2Change();

    // A branched page 1 offers the first outlet-count list, with its label, only
    // once a branch count is chosen.
    void ShowFirstOutletCountList();

    // Returns the page's controls to their defaults (part of ResetDesign).
    void ResetControls();

private:
    void CreateComponents();
    void BindHandlers();
};

// Lays out the tabs of Frame71 for BranchCount.
void ShowBranchDistanceTabs();
// Sets BranchCount from the branch-count list and shows the first BranchCount
// outlet-count lists.
void ShowOutletCountCombos();
// Shows the star distance fields for the distance mode and BranchCount.
void ShowStarDistanceFields();
