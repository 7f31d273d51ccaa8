#pragma once
// Page 1's outlet-count lists, one per branch, and the routines that keep the
// gap fields and the distance modes in step with the chosen counts.
#include "platform/Controls.h"
#include "platform/ScrollBox.h"

#include <array>

class TFrame8 : public vcl::TScrollingFrame {
    Q_OBJECT

public:
    explicit TFrame8(QWidget* parent);

    vcl::TLabel* Label1;
    // PocetZasuvekCB[b] is the list of branch b + 1 ("PocetZasuvekCB1" .. "PocetZasuvekCB10").
    std::array<vcl::TComboBox*, 10> PocetZasuvekCB{};
    std::array<vcl::TLabel*, 10> Label{};  // "Větev 1" .. "Větev 10"; Label[0] is Label1

    // The first list: one count for every branch, or branch 1's own.
    void PocetZasuvekCB1Click();
    // The lists of branches k = 2..10.
    void PocetZasuvekCBClick(int k);
    void PocetZasuvekCB2Click() { PocetZasuvekCBClick(2); }

private:
    void CreateComponents();
};

// The outlet count of each branch as its list or a design file last set it
// (0 for a list without a selection).
extern int OutletCountCombo[10];
// OutletCountCombo back to its start value.
void ResetOutletCountState();

// Shows the gap fields of branch b (1..10) for OutletCountCombo[b - 1], then
// runs CheckOutletCountsComplete.
void ShowBranchOutletDistances(int branch);
inline void ShowBranchOutletDistances1() { ShowBranchOutletDistances(1); }
inline void ShowBranchOutletDistances2() { ShowBranchOutletDistances(2); }
inline void ShowBranchOutletDistances3() { ShowBranchOutletDistances(3); }
inline void ShowBranchOutletDistances4() { ShowBranchOutletDistances(4); }
inline void ShowBranchOutletDistances5() { ShowBranchOutletDistances(5); }
inline void ShowBranchOutletDistances6() { ShowBranchOutletDistances(6); }
inline void ShowBranchOutletDistances7() { ShowBranchOutletDistances(7); }
inline void ShowBranchOutletDistances8() { ShowBranchOutletDistances(8); }
inline void ShowBranchOutletDistances9() { ShowBranchOutletDistances(9); }
inline void ShowBranchOutletDistances10() { ShowBranchOutletDistances(10); }

// Enables and lays out page 1's distance group once every branch has a count.
void CheckOutletCountsComplete();
