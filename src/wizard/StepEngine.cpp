// "Další >": one click is one step. The new page is shown first, then the step
// reads the page left and prepares the new one; a common tail takes the wizard
// back and tells the user when a check failed.
#include "app/DesignState.h"
#include "app/Main.h"
#include "platform/Dialogs.h"
#include "wizard/WizardSteps.h"

#include <exception>

namespace {

QString InputErrorMessage() {
    switch (ChannelError) {
    case ceNoSuchFrequency: return "Nebyla zadána frekvence, která by odpovídala TV kanálu.";
    case ceNoSuchChannel:
        return "Zadané číslo neodpovídá žádnému kanálu. (Musí se jednat o celé číslo v rozsahu 1 "
               "až 12 či 21 až 69)";
    default: return "Nejsou vyplněny všechny položky!";
    }
}

void RunStep() {
    switch (WizardStep) {
    case 1: LeaveTopologyPage(); break;
    case 2: LeaveBranchesPage(); break;
    case 3: LeaveNetworkPage(); break;
    case 4: LeaveChannelsPage(); break;
    case 5: LeaveAmplifierPage(); break;
    default: break;
    }
}

void StepBack() {
    WizardStep = WizardStep - 1;
    ShowWizardPage();
}

void FinishStep() {
    if (InputError != 1)
        return;
    InputError = 0;
    StepBack();
    vcl::AppDialogs().Information("Information", InputErrorMessage());
    ChannelError = 0;
}

// A text that is no number or a missing picture stops the step half done. Staying on
// the new page would leave the old one half read and the flags set for the next
// click, so the wizard returns as after a failed check; what was stored stays.
void AbandonStep(const std::exception& error) {
    StepBack();
    vcl::ShowException(error);
    InputError = 0;
    ChannelError = 0;
}

}  // namespace

void TForm1::ButtonNextClick() {
    if (WizardStep < 5)
        WizardStep = WizardStep + 1;
    ShowWizardPage();
    try {
        RunStep();
    } catch (const std::exception& error) {
        AbandonStep(error);
        return;
    }
    FinishStep();
}
