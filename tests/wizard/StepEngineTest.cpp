// "Další >" as a whole: the tail that steps back with one of the three messages,
// and a text that is no number on any page.
#include "WizardDriver.h"
#include "Messages.h"
#include "ParamNames.h"

#include "pages/ChannelPlan.h"

#include <functional>

using namespace wiz;
using vcl::IsEnabledOwn;

namespace {

// Drives the wizard to a page, enters something incomplete, unknown or unreadable, clicks Next and
// checks where the wizard lands and what it reports. The Reach helpers build on each other, so a
// page is reached by passing the ones before it. Messages and ConversionError add tables of cases
// to this fixture; the lambdas in them run inside the test body, once the page they touch has been
// reached. ExpectOnPageWithFlagsClear is the shared check after a failed click.
class StepEngine : public AppTest {
protected:
    void ReachChannels() {
        ReachChannelsPage();
        ASSERT_EQ(WizardStep, 3);
    }
    // One complete direct channel is enough for Next to leave page 3; the other channels stay
    // untouched.
    void ReachAmplifiers() {
        ReachChannels();
        EnterDirectChannel(1, "21", "60", "10");
        Next();
        ASSERT_EQ(WizardStep, 4);
    }
    // Takes pages 0 to 4, numbered as WizardStep counts them. Each page's visibility is compared
    // with its own number, so two pages shown at once fail as surely as none. Step 5 can't be
    // checked here, because Next is disabled there.
    void ExpectOnPageWithFlagsClear(int page) {
        EXPECT_EQ(WizardStep, page);
        EXPECT_TRUE(Form1->Frame11->isVisibleTo(Form1) == (page == 0));
        EXPECT_TRUE(Page1()->isVisibleTo(Form1) == (page == 1));
        EXPECT_TRUE(Page2()->isVisibleTo(Form1) == (page == 2));
        EXPECT_TRUE(Page3()->isVisibleTo(Form1) == (page == 3));
        EXPECT_TRUE(Page4()->isVisibleTo(Form1) == (page == 4));
        EXPECT_EQ(IsEnabledOwn(Form1->ButtonPrev), page > 0);
        EXPECT_TRUE(IsEnabledOwn(Form1->ButtonNext));
        // Read after the click has returned, so a step that reported an error must also have reset
        // both before it ended.
        EXPECT_EQ(InputError, 0);
        EXPECT_EQ(ChannelError, 0);
    }
};

TEST_F(StepEngine, ABranchCountMissingReturnsToPage1BeforePage2IsPrepared) {
    LeaveTopology(Vertical);
    Next();
    ExpectOnPageWithFlagsClear(1);
    // Fatal, because the next two lines index element 0, which must exist.
    ASSERT_EQ(dialogs->Of("information").size(), 1u);
    EXPECT_EQ(dialogs->Of("information")[0].caption, "Information");
    EXPECT_EQ(dialogs->Of("information")[0].text, kMissing);
    // The vertical riser would have captioned the splitter group.
    EXPECT_EQ(Page2()->Ramec4->title(), "Rozbočovač");
}

// Which of the three messages a page-3 click shows: a channel-plan miss wins over
// missing fields, and of two misses the later one wins.
struct MessageCase {
    const char* name;
    // Fills page 3 just before the click under test.
    std::function<void()> enter;
    QString message;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on a failure instead
// of the raw bytes of the struct.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class Messages : public StepEngine, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(Messages, OneMessagePerClickThenBackOnPage3) {
    ReachChannels();
    GetParam().enter();
    Next();
    ExpectOnPageWithFlagsClear(3);
    // Compares the whole list, so a second message from the same click fails the test even if the
    // expected one is there too.
    EXPECT_EQ(Informations(*dialogs), QStringList{GetParam().message});
}

void ByFrequency(int n) { Pick(ShowChannel(n)->KanalRBN); }

// The cases pair faults in different orders, so that the position of a miss, not its kind, is seen
// to decide the message.
INSTANTIATE_TEST_SUITE_P(
    Page3, Messages,
    ::testing::Values(MessageCase{"EmptyLevelOnly", [] { EnterDirectChannel(1, "21", "", "10"); },
                                  kMissing},
                      MessageCase{"EmptyLevelThenNoSuchFrequency",
                                  [] {
                                      EnterDirectChannel(1, "21", "", "10");
                                      // Makes the 475 of channel 2 count as a frequency. Channel
                                      // 21 lies at 474, so 475 matches nothing, and this miss
                                      // outranks the empty level of channel 1.
                                      ByFrequency(2);
                                      EnterDirectChannel(2, "475", "60", "10");
                                  },
                                  kNoFrequency},
                      MessageCase{"ConverterTargetMissThenChannelMiss",
                                  [] {
                                      EnterDirectChannel(1, "21", "60", "10");
                                      EnterConverter(1, "475", "10", "100", true);
                                      // Channel 3 is judged after the converter of channel 1, so
                                      // the miss on 70 replaces the one on 475.
                                      EnterDirectChannel(3, "70", "60", "10");
                                  },
                                  kNoChannel},
                      MessageCase{"ConverterChannelMissThenFrequencyMiss",
                                  [] {
                                      EnterDirectChannel(1, "21", "60", "10");
                                      EnterConverter(1, "13", "10", "100");
                                      // The reverse of the case above: a channel miss on 13 comes
                                      // first, a frequency miss on 100 comes last and is the one
                                      // shown.
                                      ByFrequency(3);
                                      EnterDirectChannel(3, "100", "60", "10");
                                  },
                                  kNoFrequency},
                      MessageCase{"ConverterMissAloneKeepsItsCode",
                                  [] {
                                      EnterDirectChannel(1, "21", "60", "10");
                                      // Channel 1 itself is valid and nothing follows, so the
                                      // converter's own miss must survive to the end of the step.
                                      EnterConverter(1, "222", "10", "100", true);
                                  },
                                  kNoFrequency}),
    ByCaseName());

// A text that is no number stops the step half done: the wizard is back on the
// page left, the values read before stay, and the next click is judged afresh.
struct ConversionCase {
    const char* name;
    // The page holding the bad text, where the failed click must end; after the repair the wizard
    // must stand on page + 1.
    int page;
    std::function<void()> enter;
    QString message;
    // Runs after the failed click and before the repair, while the values read ahead of the bad
    // text can still be told apart.
    std::function<void()> expectKept;
    // Must leave the page complete, not just mend the bad text, since the next click has to
    // succeed.
    std::function<void()> repair;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class ConversionError : public StepEngine, public ::testing::WithParamInterface<ConversionCase> {
public:
    // Any page other than 1, 2 or 3 is taken as 4, so a case for a further page needs its own
    // branch.
    void Reach(int page) {
        if (page == 1) {
            LeaveTopology(Vertical);
        } else if (page == 2) {
            LeaveTopology(Star);
            LeaveStar(1, "10");
        } else if (page == 3) {
            ReachChannels();
        } else {
            ReachAmplifiers();
        }
    }
};

TEST_P(ConversionError, ShowsTheErrorStepsBackAndTheNextClickGoesOn) {
    const ConversionCase& c = GetParam();
    Reach(c.page);
    c.enter();
    Next();
    ExpectOnPageWithFlagsClear(c.page);
    EXPECT_EQ(Exceptions(*dialogs), QStringList{c.message});
    // The conversion error must be the only report: a missing field or a channel miss met earlier
    // in the same step stays unmentioned.
    EXPECT_TRUE(Informations(*dialogs).isEmpty());
    c.expectKept();

    c.repair();
    Next();
    EXPECT_EQ(WizardStep, c.page + 1);
    // The record grows over the whole test, so this also shows that no fault from the first click
    // was reported late.
    EXPECT_TRUE(Informations(*dialogs).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    EachPage, ConversionError,
    ::testing::Values(ConversionCase{"BranchesCommonDistance", 1,
                                     [] {
                                         TFrame2* p = Page1();
                                         // Index 1 is the second entry, so two branches; the
                                         // outlet list below likewise gives two outlets, which the
                                         // one list hands to both branches.
                                         user::Choose(p->PocetVetviCB, 1);
                                         user::Choose(p->Frame81->PocetZasuvekCB[0], 1);
                                         Enter(p->Frame171->VzdalenostSpolecnaText, "1,2,3");
                                     },
                                     "'1,2,3' is not a valid floating point value.",
                                     [] {
                                         EXPECT_EQ(BranchCount, 2);
                                         EXPECT_EQ(OutletsPerBranch[0], 2);
                                         EXPECT_EQ(OutletsPerBranch[1], 2);
                                     },
                                     [] { Enter(Page1()->Frame171->VzdalenostSpolecnaText, "7"); }},
                      ConversionCase{
                          "NetworkAfterAnEmptyField", 2,
                          [] {
                              Enter(Page2()->Kabel1Text, "10");
                              Tick(Page2()->CheckBox1, true);  // the antenna cable stays empty
                              Enter(Page2()->KoncovaUtlumText, "1,2,3");
                          },
                          "'1,2,3' is not a valid floating point value.",
                          [] { EXPECT_EQ(NetworkInputs.DistributionCableAttenuation, 10.0); },
                          [] {
                              // The antenna cable is filled as well, because its box is still
                              // ticked and an empty field would hold the wizard back.
                              Enter(Page2()->Kabel2Text, "8");
                              Enter(Page2()->KoncovaUtlumText, "4");
                          }},
                      ConversionCase{"ChannelAfterAConverterMiss", 3,
                                     [] {
                                         EnterDirectChannel(1, "21", "60", "10");
                                         // Channel 13 is a miss that is noted before the gain text
                                         // fails. The error must win, and the miss must not leak
                                         // into ChannelError.
                                         EnterConverter(1, "13", "10", "100");
                                         Enter(ShowChannel(1)->KanalKonverzeZesileniText, "1,,2");
                                     },
                                     "'1,,2' is not a valid floating point value.",
                                     [] {
                                         // Channel 21 was already turned into its frequency, 474,
                                         // before the converter's gain was read.
                                         EXPECT_EQ(ChannelInputs[0].Frequency, 474.0);
                                         EXPECT_EQ(ChannelInputs[0].AntennaLevel, 60.0);
                                     },
                                     [] {
                                         // Both entries need mending: with 13 left in place the
                                         // next click would end in a channel miss.
                                         Enter(ShowChannel(1)->KanalKonverzeNosnaNeboKanalText,
                                               "6");
                                         Enter(ShowChannel(1)->KanalKonverzeZesileniText, "10");
                                     }},
                      ConversionCase{"ChannelNumberWithADecimalPart", 3,
                                     [] { EnterDirectChannel(1, "5,5", "60", "10"); },
                                     "'5,5' is not a valid integer value.", [] {},
                                     [] { Enter(ShowChannel(1)->KanalNosnaNeboKanalText, "5"); }},
                      ConversionCase{"AmplifierGain", 4,
                                     [] {
                                         // The first argument goes to the gain field; the rest of
                                         // the page is complete, so correcting the gain to 40 is
                                         // enough to go on.
                                         EnterTvAmplifier("4,0,1", "8", "110", "20");
                                         Enter(Page4()->SlucovaciUtlumText, "2");
                                     },
                                     "'4,0,1' is not a valid floating point value.",
                                     [] { EXPECT_FALSE(IsEnabledOwn(Form1->Button4)); },
                                     [] { Enter(Page4()->ZesileniText, "40"); }}),
    ByCaseName());

// A blank goes to the conversion and comes back quoted unchanged in the error, and no message
// about a missing field appears.
TEST_F(StepEngine, AFieldOfBlanksIsReadAndFailsRatherThanCountingAsEmpty) {
    LeaveTopology(Star);
    LeaveStar(1, "10");
    Enter(Page2()->KoncovaUtlumText, "4");
    Page2()->Kabel1Text->SetText(" ");  // no key of the page types a blank
    Next();
    EXPECT_EQ(Exceptions(*dialogs), QStringList{"' ' is not a valid floating point value."});
    EXPECT_TRUE(Informations(*dialogs).isEmpty());
    EXPECT_EQ(WizardStep, 2);
}

TEST_F(StepEngine, LastPageDisablesNextAndAFailedLastClickEnablesItAgain) {
    ReachAmplifiers();
    // The empty last argument leaves RegulaceText blank, the one thing missing for the first
    // click.
    EnterTvAmplifier("40", "8", "110", "");
    Enter(Page4()->SlucovaciUtlumText, "2");
    Next();
    ExpectOnPageWithFlagsClear(4);
    EXPECT_EQ(Informations(*dialogs), QStringList{kMissing});

    Enter(Page4()->RegulaceText, "20");
    Next();
    EXPECT_EQ(WizardStep, 5);
    // The counterpart of the failed click: Next stays disabled only once step 5 has really been
    // reached.
    EXPECT_FALSE(IsEnabledOwn(Form1->ButtonNext));
    EXPECT_TRUE(IsEnabledOwn(Form1->ButtonPrev));
    // Still the single entry from the first click; the successful one added nothing.
    EXPECT_EQ(Informations(*dialogs), QStringList{kMissing});
}

}  // namespace
