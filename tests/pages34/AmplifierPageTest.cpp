// Page 4 as the user sees it (head-end type, combiner loss, the two amplifier
// groups, fixed gain) and the FM band frame's preamplifier group on page 3.
#include "AppFixture.h"

#include "pages/Frame4.h"
#include "pages/Frame5.h"

using namespace vcl;

namespace {

// Both helpers go through Form1 on every call, so no frame pointer is kept from one test to the
// next.
TFrame5* Amplifiers() { return Form1->Frame51; }
// The FM frame sits on page 3, yet its level decides whether page 4 shows the FM amplifier group.
TFrameVKV* FmFrame() { return Form1->Frame41->FrameVKV1; }

// The FM level as it stands on page 3, then page 4 shown.
void EnterPage4WithFmLevel(const QString& level) {
    // SetText sends no keystrokes, so texts that the numeric key filter would stop, such as "abc"
    // or "-70", still reach the field.
    FmFrame()->VKVUrovenText->SetText(level);
    ShowPage(4);
}

// One head-end type with the layout it must give. The radio button is a pointer to member, so the
// constant table needs no live frame; tests apply it with ->*.
struct HeadEndCase {
    const char* name;
    TRadioButton* TFrame5::*radio;
    const char* combinerCaption;  // null: the combiner loss is hidden
    const char* tvGroupTitle;
    bool fmGroupShown;  // with an FM band in use
};

// RB1 and RB2 both show the combiner loss but with different captions, so a switch between them
// has to rewrite the caption and not just leave it visible.
const HeadEndCase kHeadEnds[] = {
    {"RB1", &TFrame5::RB1, "Slučovací útlum:", "Zesilovač pro TV kanály", true},
    {"RB2", &TFrame5::RB2, "Útlum slučovače:", "Zesilovač", false},
    {"RB3", &TFrame5::RB3, nullptr, "Zesilovač", false},
};

// Expects the FM group exactly as the row says, so a caller using an RB1 row from kHeadEnds must
// have an FM level in use first.
void ExpectHeadEndLayout(const HeadEndCase& c) {
    TFrame5* a = Amplifiers();
    const bool combiner = c.combinerCaption != nullptr;
    for (QWidget* w : {static_cast<QWidget*>(a->SlucovaciUtlumText),
                       static_cast<QWidget*>(a->Popis1), static_cast<QWidget*>(a->Popis2)})
        EXPECT_EQ(IsShown(w), combiner) << w->objectName().toStdString();
    // A hidden caption has no expected text; the pointer is null in that case.
    if (combiner) {
        EXPECT_EQ(a->Popis1->Caption(), c.combinerCaption);
    }
    EXPECT_EQ(a->GroupBox2->title(), c.tvGroupTitle);
    EXPECT_EQ(IsShown(a->GroupBox3), c.fmGroupShown);
}

// Runs all nine ordered pairs, including a type to itself, so leftovers from the previous type
// show up. Level "60" puts an FM band in use, as the RB1 row requires.
TEST_F(AppTest, HeadEndTypeLaysOutThePageFromAnyOtherType) {
    EnterPage4WithFmLevel("60");
    user::Click(Amplifiers()->RB3);
    for (const HeadEndCase& from : kHeadEnds)
        for (const HeadEndCase& to : kHeadEnds) {
            SCOPED_TRACE(std::string(from.name) + " -> " + to.name);
            user::Pick(Amplifiers()->*from.radio);
            user::Pick(Amplifiers()->*to.radio);
            ExpectHeadEndLayout(to);
        }
}

struct FmLevelCase {
    const char* text;
    bool inUse;
};

// The FM amplifier serves a band whose level is above 1.0; a text that is no
// number (pasted, or a lone comma) is no level.
const FmLevelCase kFmLevels[] = {
    {"", false},      {"0", false},   {"0,5", false}, {"0,6", false}, {"1", false},  {"1,0", false},
    {"1,01", true},   {"05", true},   {"60", true},   {",", false},   {",5", false}, {"2,", true},
    {"1,2,3", false}, {"abc", false}, {"-70", false}, {" 70 ", true}, {"1e3", true},
};

TEST_F(AppTest, FmAmplifierGroupShowsOnlyForAnFmBandInUse) {
    for (const FmLevelCase& c : kFmLevels) {
        SCOPED_TRACE(std::string("level '") + c.text + "'");
        EnterPage4WithFmLevel(c.text);
        // RB1 is still checked from the row before. Leaving it and coming back makes the click a
        // real change, so the group is laid out for the new level.
        user::Pick(Amplifiers()->RB2);
        user::Click(Amplifiers()->RB1);
        EXPECT_EQ(IsShown(Amplifiers()->GroupBox3), c.inUse);
        // The frame's own answer must agree with what page 4 shows, so both have to follow one
        // rule.
        EXPECT_EQ(FmFrame()->LevelInUse(), c.inUse);
    }
    // The dialog list is not cleared between rows, so one check at the end covers every text,
    // including those that are no number.
    EXPECT_TRUE(dialogs->Of("exception").empty());
}

TEST_F(AppTest, FmAmplifierGroupFollowsTheFieldNotTheStoredLevel) {
    // 60 would count as in use if page 4 read the stored input; the empty field must win and keep
    // the group hidden.
    FmInput.AntennaLevel = 60.0;  // an earlier step's value
    EnterPage4WithFmLevel("");
    user::Click(Amplifiers()->RB3);
    user::Click(Amplifiers()->RB1);
    EXPECT_FALSE(IsShown(Amplifiers()->GroupBox3));
}

struct FixedGainCase {
    const char* name;
    TCheckBox* TFrame5::*box;
    std::array<TLabel * TFrame5::*, 2> labels;
    TEdit* TFrame5::*range;
};

const FixedGainCase kFixedGains[] = {
    {"TV amplifier",
     &TFrame5::CheckBox1,
     {&TFrame5::Label4, &TFrame5::Label5},
     &TFrame5::RegulaceText},
    {"FM amplifier",
     &TFrame5::CheckBox2,
     {&TFrame5::Label13, &TFrame5::Label14},
     &TFrame5::RegulaceVKVText},
};

TEST_F(AppTest, FixedGainHidesTheGainRangeAndKeepsItsText) {
    // The FM amplifier's check box is in a group that shows only with an FM band in use and RB1
    // chosen, hence the level and the two clicks.
    EnterPage4WithFmLevel("60");
    user::Click(Amplifiers()->RB2);
    user::Click(Amplifiers()->RB1);
    TFrame5* a = Amplifiers();
    for (const FixedGainCase& c : kFixedGains) {
        SCOPED_TRACE(c.name);
        user::Type(a->*c.range, "15");
        // The first click checks the box and the second unchecks it, which relies on both boxes
        // starting unchecked.
        for (bool fixed : {true, false}) {
            user::Click(a->*c.box);
            EXPECT_EQ((a->*c.box)->Checked(), fixed);
            EXPECT_EQ(IsShown(a->*c.range), !fixed);
            for (auto label : c.labels)
                EXPECT_EQ(IsShown(a->*label), !fixed);
            EXPECT_EQ((a->*c.range)->Text(), "15");
        }
    }
    // Each box governs its own amplifier's range only.
    user::Click(a->CheckBox1);
    EXPECT_TRUE(IsShown(a->RegulaceVKVText));
}

TEST_F(AppTest, AmplifierPageStartState) {
    TFrame5* a = Amplifiers();
    EXPECT_TRUE(a->RB1->Checked());
    // Uses a row of its own because no FM level is in use at the start, so RB1 hides the FM group
    // here, unlike in kHeadEnds.
    ExpectHeadEndLayout(
        {"start", &TFrame5::RB1, "Slučovací útlum:", "Zesilovač pro TV kanály", false});
    EXPECT_FALSE(a->CheckBox1->Checked() || a->CheckBox2->Checked());
    EXPECT_EQ(a->GroupBox6->title(), "Typ hlavní stanice dle použitého zesilovače");
    EXPECT_EQ(a->GroupBox3->geometry(), QRect(8, 328, 553, 169));
    EXPECT_EQ(a->CheckBox2->pos(), QPoint(432, 128));
    EXPECT_EQ(a->GroupBox4->geometry(), QRect(592, 16, 377, 505));
}

TEST_F(AppTest, FmPreamplifierGroupFollowsItsCheckBox) {
    ShowPage(3);
    // Index 10 is the FM band; the ten indexes before it are the channel frames.
    user::Choose(Form1->Frame41->ComboBox3, 10);
    TFrameVKV* fm = FmFrame();
    EXPECT_FALSE(IsShown(fm->FrameVKVGB3));
    user::Click(fm->CheckBox1);
    EXPECT_TRUE(IsShown(fm->FrameVKVGB3));
    EXPECT_EQ(fm->FrameVKVGB3->geometry(), QRect(2, 169, 553, 97));
    user::Type(fm->VKVPredzesilovacZesileniText, "20");
    user::Type(fm->VKVPredzesilovacSumCisloText, "3,5");
    user::Click(fm->CheckBox1);
    EXPECT_FALSE(IsShown(fm->FrameVKVGB3));
    EXPECT_EQ(fm->VKVPredzesilovacZesileniText->Text(), "20");
    EXPECT_EQ(fm->VKVPredzesilovacSumCisloText->Text(), "3,5");
    // "Zařazen slučovač" only marks the band's path; it lays out nothing.
    user::Click(fm->CheckBox3);
    EXPECT_FALSE(IsShown(fm->FrameVKVGB3));
}

}  // namespace
