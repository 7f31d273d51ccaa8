#include "app/DesignState.h"
#include "app/Main.h"

void TForm1::ButtonNextClick() {
    if (WizardStep < 5) {
        WizardStep = WizardStep + 1;
        ShowWizardPage();
    }
}
