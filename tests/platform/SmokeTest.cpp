/*
 * Checks that the wizard starts on step 0, its ButtonPrev disabled.
 */
#include "AppFixture.h"

TEST_F(AppTest, StartsOnPageZero) {
    EXPECT_EQ(WizardStep, 0);
    EXPECT_FALSE(Form1->ButtonPrev->isEnabled());
}
