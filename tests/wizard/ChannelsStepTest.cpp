// Reading the channels page: every channel value checked against the channel
// plan, the frames' option groups, the FM band, and what page 4 is given.
#include "WizardDriver.h"
#include "Messages.h"
#include "ParamNames.h"

#include <cstring>

using namespace wiz;
using vcl::IsEnabledOwn;
using vcl::IsShown;

namespace {

// Differs from every value these tests expect to be stored, so finding it again means the field
// was left alone.
constexpr double kOld = 99.0;

class ChannelsStep : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ReachChannelsPage();
        ASSERT_EQ(WizardStep, 3);
    }
    // Clears the messages after checking them, because ExpectOnPage4 demands an empty list when
    // the same test goes on to a successful attempt.
    void ExpectBackWith(const QString& message) {
        EXPECT_EQ(WizardStep, 3);
        EXPECT_EQ(Informations(*dialogs), QStringList{message});
        dialogs->shown.clear();
    }
    void ExpectOnPage4() {
        EXPECT_EQ(WizardStep, 4);
        EXPECT_TRUE(Informations(*dialogs).isEmpty());
    }
    // Walks over the slot as nine consecutive doubles starting at Frequency, so the loop depends
    // on the order and number of the members of ChannelInput.
    static void Fill(ChannelInput& slot) {
        double* fields = &slot.Frequency;
        for (int i = 0; i < 9; ++i)
            fields[i] = kOld;
    }
    // Compares the bytes of the whole slot, so a member added later is covered without a change
    // here. A negative zero would count as different.
    static bool AllZero(const ChannelInput& slot) {
        const ChannelInput zero{};
        return std::memcmp(&slot, &zero, sizeof zero) == 0;
    }
};

enum Entry { ByChannel, ByFrequency };

// One row of a lookup table, shared by the suites for channels, programmes and converter targets.
// A hit has an empty message; a miss has stored 0 and the message the page must show.
struct LookupCase {
    const char* name;
    Entry entry;
    bool analogue;
    QString text;
    double stored;  // 0: a miss
    QString message;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class ChannelValue : public ChannelsStep, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(ChannelValue, IsStoredAsThePlansFrequencyOrMisses) {
    const LookupCase& c = GetParam();
    TFrameKanal* f = ShowChannel(1);
    // Entry by channel number is the mode a fresh frame starts in, so only the other one has to be
    // picked.
    if (c.entry == ByFrequency)
        Pick(f->KanalRBN);
    Tick(f->CheckBox4, c.analogue);
    EnterDirectChannel(1, c.text, "60", "10");
    // Marked just before Next, so that a miss can be told from a stored value: a miss must leave
    // 99, not 0.
    ChannelInputs[0].Frequency = kOld;
    Next();
    if (c.stored == 0.0) {
        ExpectBackWith(c.message);
        EXPECT_EQ(ChannelInputs[0].Frequency, kOld);
    } else {
        ExpectOnPage4();
        EXPECT_EQ(ChannelInputs[0].Frequency, c.stored);
    }
}

// A digital channel is stored as its centre and an analogue one as its vision carrier, 2.75 lower:
// channel 21 gives 474 or 471.25. A typed frequency must match the kind that is ticked, so 474
// misses for an analogue channel. Channels 12 and 69 are hits next to the misses 13 and 70; 0 and
// 20 are misses just below the hits 1 and 21.
INSTANTIATE_TEST_SUITE_P(
    Plan, ChannelValue,
    ::testing::Values(LookupCase{"Centre474", ByFrequency, false, "474", 474.0, ""},
                      LookupCase{"CentreIsNoCarrier", ByFrequency, true, "474", 0.0, kNoFrequency},
                      LookupCase{"Carrier471", ByFrequency, true, "471,25", 471.25, ""},
                      LookupCase{"CarrierIsNoCentre", ByFrequency, false, "471,25", 0.0,
                                 kNoFrequency},
                      LookupCase{"Channel21", ByChannel, false, "21", 474.0, ""},
                      LookupCase{"Channel21Analogue", ByChannel, true, "21", 471.25, ""},
                      LookupCase{"Channel1", ByChannel, false, "1", 52.5, ""},
                      LookupCase{"Channel1Analogue", ByChannel, true, "1", 49.75, ""},
                      LookupCase{"Channel12", ByChannel, false, "12", 226.0, ""},
                      LookupCase{"Channel69", ByChannel, false, "69", 858.0, ""},
                      LookupCase{"Channel0", ByChannel, false, "0", 0.0, kNoChannel},
                      LookupCase{"Channel13", ByChannel, false, "13", 0.0, kNoChannel},
                      LookupCase{"Channel20", ByChannel, true, "20", 0.0, kNoChannel},
                      LookupCase{"Channel70", ByChannel, false, "70", 0.0, kNoChannel}),
    ByCaseName());

// Programmes are analogue channels whatever "Analogový signál" says.
class Programme : public ChannelsStep, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(Programme, IsAlwaysAVisionCarrier) {
    const LookupCase& c = GetParam();
    TFrameKanal* f = ShowChannel(1);
    Tick(f->CheckBox4, c.analogue);
    Pick(f->RadioButton2);
    // Switches the entry mode of the programmes only. The multiplex itself is still entered by
    // number, as channel 30.
    if (c.entry == ByFrequency)
        Pick(f->RadioButton4);
    EnterDirectChannel(1, "30", "60", "10");
    Enter(f->Edit1, "80");
    Enter(f->Demux[0], c.text);
    // Filling the third programme and not the second shows that an empty one is stored as 0 and
    // doesn't end the reading.
    Enter(f->Demux[2], c.entry == ByChannel ? "6" : "175,25");
    DemuxProgramFrequencies[0][0] = kOld;
    DemuxProgramFrequencies[0][1] = kOld;
    Next();
    if (c.message.isEmpty()) {
        ExpectOnPage4();
        EXPECT_EQ(DemuxProgramFrequencies[0][0], c.stored);
        EXPECT_EQ(DemuxProgramFrequencies[0][1], 0.0);  // an empty programme
        EXPECT_EQ(DemuxProgramFrequencies[0][2], 175.25);
        EXPECT_EQ(DemuxOutputLevels[0], 80.0);
    } else {
        ExpectBackWith(c.message);
        EXPECT_EQ(DemuxProgramFrequencies[0][0], kOld);
        // The empty second programme would have become 0 had the reading gone on, so its 99 shows
        // that the miss in the first one ended it.
        EXPECT_EQ(DemuxProgramFrequencies[0][1], kOld);
    }
}

// Channel 21 gives 471.25 with the analogue box ticked or not, and 474, the centre of that
// channel, is a miss even by frequency.
INSTANTIATE_TEST_SUITE_P(
    Plan, Programme,
    ::testing::Values(LookupCase{"Channel21", ByChannel, false, "21", 471.25, ""},
                      LookupCase{"Channel21Analogue", ByChannel, true, "21", 471.25, ""},
                      LookupCase{"Channel13", ByChannel, false, "13", 0.0, kNoChannel},
                      LookupCase{"Carrier471", ByFrequency, false, "471,25", 471.25, ""},
                      LookupCase{"CentreIsNoCarrier", ByFrequency, true, "474", 0.0, kNoFrequency}),
    ByCaseName());

class ConverterTarget : public ChannelsStep, public ::testing::WithParamInterface<LookupCase> {};

// The source is always entered as channel 21, while the target's mode comes from the case, so the
// two entry modes are shown to be independent. The analogue box does apply to the target: channel
// 6 becomes 175.25 when ticked and 178 when not.
TEST_P(ConverterTarget, IsLookedUpByItsOwnEntryMode) {
    const LookupCase& c = GetParam();
    TFrameKanal* f = ShowChannel(1);
    Tick(f->CheckBox4, c.analogue);
    EnterDirectChannel(1, "21", "60", "10");
    EnterConverter(1, c.text, "10", "100", c.entry == ByFrequency);
    Next();
    ExpectOnPage4();
    EXPECT_EQ(ChannelInputs[0].ConvertedFrequency, c.stored);
    EXPECT_EQ(ChannelInputs[0].ConverterGain, 10.0);
    EXPECT_EQ(ChannelInputs[0].ConverterMaxLevel, 100.0);
}

INSTANTIATE_TEST_SUITE_P(
    Plan, ConverterTarget,
    ::testing::Values(LookupCase{"Channel6", ByChannel, false, "6", 178.0, ""},
                      LookupCase{"Channel6Analogue", ByChannel, true, "6", 175.25, ""},
                      LookupCase{"Carrier175", ByFrequency, true, "175,25", 175.25, ""}),
    ByCaseName());

TEST_F(ChannelsStep, AnEmptyConverterTargetIsOnlyAMissingField) {
    TFrameKanal* f = ShowChannel(1);
    EnterDirectChannel(1, "21", "60", "10");
    Tick(f->CheckBox2, true);
    Enter(f->KanalKonverzeZesileniText, "10");
    Enter(f->KanalKonverzeMaxUrovenText, "100");
    ChannelInputs[0].ConvertedFrequency = kOld;
    Next();
    // The whole message list is compared, so this also rules out an additional message about an
    // unknown channel.
    ExpectBackWith(kMissing);
    EXPECT_EQ(ChannelInputs[0].ConvertedFrequency, kOld);
}

TEST_F(ChannelsStep, AFrameWithoutAChannelRequiresItsPreamplifierAndEmptiesItsSlot) {
    TFrameKanal* f = ShowChannel(2);
    // Only the preamplifier is switched on; the frame's channel field stays empty throughout the
    // test.
    Tick(f->CheckBox1, true);
    Fill(ChannelInputs[1]);
    Next();
    ExpectBackWith(kMissing);  // its preamplifier fields are required
    // The slot is emptied even though the page is refused.
    EXPECT_TRUE(AllZero(ChannelInputs[1]));
    // Marked again, so that the last check proves a second clearing and doesn't just see the zeros
    // of the first.
    Fill(ChannelInputs[1]);

    Enter(f->KanalPredzesilovacZesileniText, "15");
    Enter(f->KanalPredzesilovacSumCisloText, "3");
    Next();
    ExpectOnPage4();
    EXPECT_TRUE(AllZero(ChannelInputs[1]));
}

// The multiplex has no channel of its own, yet its programme "21" makes the output level
// necessary. Both are stored while the channel slot itself is zeroed.
TEST_F(ChannelsStep, AFrameWithoutAChannelStillReadsItsProgrammes) {
    TFrameKanal* f = ShowChannel(4);
    Pick(f->RadioButton2);
    Enter(f->Demux[1], "21");
    Fill(ChannelInputs[3]);
    Next();
    ExpectBackWith(kMissing);  // the output level
    Enter(f->Edit1, "75");
    Next();
    ExpectOnPage4();
    EXPECT_EQ(DemuxOutputLevels[3], 75.0);
    EXPECT_EQ(DemuxProgramFrequencies[3][1], 471.25);
    EXPECT_TRUE(AllZero(ChannelInputs[3]));
}

// Frame 3 names a channel outside the plan. Frame 5 and the FM band are valid, so their untouched
// marks can only come from the reading having stopped.
TEST_F(ChannelsStep, AMissEndsTheReadingOfTheLaterFramesAndTheFmBand) {
    EnterDirectChannel(3, "70", "60", "10");
    EnterDirectChannel(5, "25", "61", "11");
    EnterFm("60", "10");
    Fill(ChannelInputs[4]);
    FmInput = {kOld, kOld, kOld, kOld};
    Next();
    ExpectBackWith(kNoChannel);
    EXPECT_EQ(ChannelInputs[4].Frequency, kOld);
    EXPECT_EQ(FmInput.AntennaLevel, kOld);
}

// The counterpart of the test above: the unknown channel 13 is a converter's target, so the page
// is refused, but frame 5 is still stored. Its channel 25 lies four steps of 8 above channel 21:
// 474 + 32 = 506.
TEST_F(ChannelsStep, AConverterMissLetsTheLaterFramesBeRead) {
    EnterDirectChannel(2, "22", "60", "10");
    EnterConverter(2, "13", "10", "100");
    EnterDirectChannel(5, "25", "61", "11");
    Next();
    ExpectBackWith(kNoChannel);
    EXPECT_EQ(ChannelInputs[4].Frequency, 506.0);
    EXPECT_EQ(ChannelInputs[4].AntennaLevel, 61.0);
}

TEST_F(ChannelsStep, TheConverterOfAConvertedMultiplexIsNotRead) {
    TFrameKanal* f = ShowChannel(1);
    EnterDirectChannel(1, "30", "60", "10");
    // The converter is switched on and its fields stay empty. Once RadioButton2 is picked they are
    // no longer required, so the page passes.
    Tick(f->CheckBox2, true);
    Pick(f->RadioButton2);
    Enter(f->Edit1, "80");
    Next();
    ExpectOnPage4();
}

// Converted multiplexes go with the wideband amplifier only.
TEST_F(ChannelsStep, AConvertedMultiplexForcesTheWidebandHeadEnd) {
    TFrameKanal* f = ShowChannel(7);
    Pick(f->RadioButton2);
    Next();  // its output level is missing, yet page 4 is set
    ExpectBackWith(kMissing);
    TFrame5* p4 = Page4();
    EXPECT_TRUE(p4->RB2->Checked());
    EXPECT_FALSE(IsEnabledOwn(p4->RB1));
    EXPECT_FALSE(IsEnabledOwn(p4->RB3));
    EXPECT_EQ(p4->Popis1->Caption(), "Útlum slučovače:");
    EXPECT_EQ(p4->GroupBox2->title(), "Zesilovač");

    // Returning the frame to the direct mode lifts the restriction at the next reading of the
    // page.
    Pick(f->RadioButton1);
    Next();
    ExpectOnPage4();
    EXPECT_TRUE(IsEnabledOwn(p4->RB1));
    EXPECT_TRUE(IsEnabledOwn(p4->RB3));
    // The other head-ends can be chosen again, but the forced choice stays until the user changes
    // it.
    EXPECT_TRUE(p4->RB2->Checked());
}

// The preamplifier is ticked and filled, but without a level the band doesn't exist, so all four
// marks must turn to 0 and the typed 12 and 3 are dropped.
TEST_F(ChannelsStep, AnEmptyFmLevelClearsTheWholeBand) {
    TFrameVKV* f = ShowFm();
    Tick(f->CheckBox1, true);
    Enter(f->VKVPredzesilovacZesileniText, "12");
    Enter(f->VKVPredzesilovacSumCisloText, "3");
    FmInput = {kOld, kOld, kOld, kOld};
    Next();
    ExpectOnPage4();
    EXPECT_EQ(FmInput.AntennaLevel, 0.0);
    EXPECT_EQ(FmInput.AntennaCableLength, 0.0);
    EXPECT_EQ(FmInput.PreampGain, 0.0);
    EXPECT_EQ(FmInput.PreampNoiseFigure, 0.0);
}

TEST_F(ChannelsStep, AnFmLevelRequiresItsCableAndLeavesAnUnusedPreamplifierAlone) {
    TFrameVKV* f = ShowFm();
    // "0" is an entered level, not an empty field, so the cable length becomes required. The level
    // is stored although the page is refused.
    Enter(f->VKVUrovenText, "0");
    FmInput = {kOld, kOld, kOld, kOld};
    Next();
    ExpectBackWith(kMissing);
    EXPECT_EQ(FmInput.AntennaLevel, 0.0);
    Enter(f->VKVKabelAkHSText, "10");
    Next();
    ExpectOnPage4();
    EXPECT_EQ(FmInput.AntennaCableLength, 10.0);
    // The preamplifier box was never ticked, so its gain is neither read nor cleared. This differs
    // from an empty level, which zeroes it.
    EXPECT_EQ(FmInput.PreampGain, kOld);
}

// Page 4 offers the FM amplifier exactly when the calculation will use it.
class FmAmplifierGroup : public ChannelsStep,
                         public ::testing::WithParamInterface<FmAmplifierCase> {};

TEST_P(FmAmplifierGroup, IsShownForASelectiveHeadEndWithTheBandInUse) {
    const FmAmplifierCase& c = GetParam();
    // The head-end is chosen on page 4, so the test goes there and returns before it enters the
    // level. The second Next then has to decide about the group with that choice already made.
    if (!c.selective) {
        Next();
        Pick(Page4()->RB2);
        Back();
    }
    // For the empty level the FM frame isn't touched at all, which leaves the band as a new design
    // has it.
    if (!c.level.isEmpty())
        EnterFm(c.level, "10");
    Next();
    ExpectOnPage4();
    EXPECT_EQ(IsShown(Page4()->GroupBox3), c.used);
}

// The limit lies at 1 and is itself excluded: "1" and "1,0" hide the group, "1,5" shows it. "05"
// against "0,5" shows that the number decides and not the leading zero. The last row has a
// sufficient level but the wrong head-end.
INSTANTIATE_TEST_SUITE_P(
    Levels, FmAmplifierGroup,
    ::testing::Values(FmAmplifierCase{"", true, false}, FmAmplifierCase{"0", true, false},
                      FmAmplifierCase{"00", true, false}, FmAmplifierCase{"0,5", true, false},
                      FmAmplifierCase{"1", true, false}, FmAmplifierCase{"1,0", true, false},
                      FmAmplifierCase{"05", true, true}, FmAmplifierCase{"1,5", true, true},
                      FmAmplifierCase{"60", true, true}, FmAmplifierCase{"60", false, false}));

}  // namespace
