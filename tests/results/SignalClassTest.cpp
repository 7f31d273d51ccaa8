// The class a direct channel is judged in, shared by the result page and the window.
#include "AppFixture.h"

#include "calc/PageOptions.h"
#include "results/ResultCaptions.h"

namespace {

// A digital channel is DVB-T at either frequency. An analogue one goes by the frequency it is
// distributed at: received at 49.75 and converted to 471.25 it is high, though 49.75 alone would
// make it low.
TEST_F(AppTest, DirectChannelIsJudgedByTheBandItIsDistributedIn) {
    struct Case {
        bool analogue;
        bool converted;
        double received;
        double converted_to;
        int expected;
    };
    const Case cases[] = {
        {false, false, 474.0, 0.0, scDvbt},        {false, true, 474.0, 178.0, scDvbt},
        {true, false, 49.75, 0.0, scAnalogLow},    {true, false, 471.25, 0.0, scAnalogHigh},
        {true, true, 49.75, 471.25, scAnalogHigh}, {true, true, 471.25, 175.25, scAnalogLow},
    };
    for (const Case& c : cases) {
        // Each case sets all four inputs, because channel 2 still holds those of the case before.
        ChannelInputs[2].Frequency = c.received;
        ChannelInputs[2].ConvertedFrequency = c.converted_to;
        calc::ChannelFrame(2)->CheckBox4->SetChecked(c.analogue);
        calc::ChannelFrame(2)->CheckBox2->SetChecked(c.converted);
        EXPECT_EQ(results::DirectChannelClass(2), c.expected) << c.received << " " << c.converted;
    }
}

// The limit itself belongs to the high side.
TEST(BandRule, LowBandIsBelowThreeHundred) {
    EXPECT_TRUE(InLowBand(299.99));
    EXPECT_FALSE(InLowBand(300.0));
    EXPECT_EQ(AnalogueSignalClass(300.0), scAnalogHigh);
    EXPECT_EQ(AnalogueSignalClass(223.25), scAnalogLow);
}

}  // namespace
