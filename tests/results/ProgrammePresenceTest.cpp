// A converted multiplex's programme is on the result page exactly when the
// calculation evaluates it: at a frequency above 1.0.
#include "ResultsFixture.h"

#include "wizard/WizardSteps.h"

namespace {

class ProgrammePresence : public ResultsTest {};

TEST_F(ProgrammePresence, ResultRowsAreTheProgrammesTheCalculationEvaluates) {
    SetStar(2, 10.0, 1.0);
    SetMultiplex(0, 474.0, 80.0, {1.0, 479.25, 0.5, 487.25, 1.01});
    Calculate();
    ResetResultStack();
    LayOutResultPage();
    // Three programmes above 1.0: 479.25, 487.25 and 1.01.
    EXPECT_EQ(Page()->CH[0]->height(), 32 + 16 * 3);
    EXPECT_EQ(ResultProgrammeFreq[0], 479.25);
    EXPECT_EQ(ResultProgrammeFreq[1], 487.25);
    EXPECT_EQ(ResultProgrammeFreq[2], 1.01);
}

}  // namespace
