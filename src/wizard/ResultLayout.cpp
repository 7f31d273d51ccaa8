// The result page's groups are laid out once the page has them; until then the
// step only opens the chart.
#include "app/DesignState.h"
#include "app/Main.h"
#include "wizard/WizardSteps.h"

int ResultLoopIndex;

void HideResultGroups() {}
void ResetResultStack() { ResultBoxTop = 48; }
void LayOutResultPage() { Form1->Button4->setEnabled(true); }
