/*
 * Answers questions about the topology and outlet counts straight from the page controls, and
 * shows widgets or loads pictures for the steps.
 */
#include "wizard/PageHelpers.h"

#include "app/Main.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "platform/Files.h"

#include <algorithm>

namespace wizard {

bool IsStarTopology() { return Form1->Frame11->StarButton->Checked(); }

// Index 0 means one outlet, so 1 or more means several; a list without a selection gives -1 and
// does not count.
bool SomeBranchHasSeveralOutlets() {
    const auto& lists = Form1->Frame21->Frame81->PocetZasuvekCB;
    return std::any_of(lists.begin(), lists.end(),
                       [](const vcl::TComboBox* l) { return l->ItemIndex() >= 1; });
}

void SetShown(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* w : widgets)
        vcl::SetVisible(w, shown);
}

void LoadPicture(vcl::TImage* image, const QString& name) {
    image->LoadFromFile(vcl::ProgramDir() + name);
}

}  // namespace wizard
