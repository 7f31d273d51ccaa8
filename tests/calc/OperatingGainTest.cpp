// The gain the result page and the chart show for a line, picked from AmplifierGains by
// the head-end type and, for the house amplifier, by the band.
#include "CalcFixture.h"

namespace {

enum Line { Direct, Converted, Multiplex, Fm };

struct GainCase {
    const char* name;
    int headEnd;  // 0 selective, 1 wideband, 2 house amplifier
    Line line;
    double frequency;  // received; the band frequency for Direct
    double converted;  // the band frequency for Converted
    int element;       // of AmplifierGains
};

TEST_F(CalcTest, OperatingGainIsTheElementOfTheLinesAmplifier) {
    const GainCase cases[] = {
        {"selective channel", 0, Direct, 474.0, 0.0, 3},
        {"selective FM band", 0, Fm, 0.0, 0.0, 10},
        {"wideband channel", 1, Direct, 474.0, 0.0, 0},
        {"wideband FM band", 1, Fm, 0.0, 0.0, 0},
        {"house channel just below 300 MHz", 2, Direct, 299.99, 0.0, 0},
        {"house channel at 300 MHz", 2, Direct, 300.0, 0.0, 1},
        {"house channel converted to band III", 2, Converted, 474.0, 178.0, 0},
        {"house FM band", 2, Fm, 0.0, 0.0, 2},
        {"multiplex under the selective type", 0, Multiplex, 474.0, 0.0, 0},
        {"multiplex under the house amplifier", 2, Multiplex, 474.0, 0.0, 0},
    };
    vcl::TRadioButton* const types[] = {AmplifierPage()->RB1, AmplifierPage()->RB2,
                                        AmplifierPage()->RB3};
    for (int i = 0; i < 11; ++i)
        AmplifierGains[i] = 100.0 + i;
    for (const GainCase& c : cases) {
        SCOPED_TRACE(c.name);
        types[c.headEnd]->SetChecked(true);
        SetChannel(3, c.frequency, 60.0, 0.0);
        Frame(3)->CheckBox2->SetChecked(c.line == Converted);
        ChannelInputs[3].ConvertedFrequency = c.converted;
        if (c.line == Multiplex)
            Demultiplex(3, 80.0, {175.25});
        EXPECT_EQ(OperatingGain(c.line == Fm ? 10 : 3), AmplifierGains[c.element]);
    }
}

}  // namespace
