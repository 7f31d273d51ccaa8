// Page 3 as the user sees it: the chooser, the layouts of a channel frame and
// the captions of its entry modes, and the names that tell the ten frames apart.
#include "AppFixture.h"

#include "pages/Frame4.h"

#include <QFontMetrics>

using namespace vcl;

namespace {

// Puts the wizard on page 3 before a test body runs. Tests reach a channel frame in two ways:
// through Show, which works the chooser as a user would, or straight from page()->FrameKanal,
// which also gives frames that are not on show.
class ChannelsPage : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // ShowWizardPage takes no argument, so the page number travels in the global WizardStep
        // and has to be set before the call.
        WizardStep = 3;
        ShowWizardPage();
    }
    TFrame4* page() const { return Form1->Frame41; }
    // Shows channel frame n through the chooser and returns it.
    TFrameKanal* Show(int n) const {
        // Frames count from 1, chooser items and FrameKanal from 0: Show(10) picks item 9 and
        // returns FrameKanal[9]. Keep n within 1 to 10, because item 10 is the VKV entry, which
        // has no element in FrameKanal.
        user::Choose(page()->ComboBox3, n - 1);
        return page()->FrameKanal[n - 1];
    }
};

// The tables below fill this by position, so the order of the members matters: {true, false, true}
// is a demultiplexed channel with conversion and no preamplifier.
struct Options {
    bool demux;
    bool preamp;
    bool convert;
};

// The way a user gets there: "Konvertovat kanál" can only be ticked while the
// channel is distributed directly, since the demultiplexed layout hides it.
void Reach(TFrameKanal* f, const Options& o) {
    // Starting from the direct layout makes the outcome independent of the layout the frame was
    // left in, even when the goal is a demultiplexed one.
    user::Pick(f->RadioButton1);
    user::Tick(f->CheckBox1, o.preamp);
    user::Tick(f->CheckBox2, o.convert);
    // The switch to the demultiplexed layout comes last, since it takes CheckBox2 off the screen.
    // The tick set just before stays behind it, which ExpectLayout checks.
    if (o.demux)
        user::Pick(f->RadioButton2);
}

// None stands for an empty place in a layout. ExpectLayout never pairs it with a box, so it
// matches nothing there.
enum Group { None, Converter, Preamp, Demux };

// at232 and at385 are named after the y coordinate at which the group must start inside the frame.
// A group named in neither of them must be hidden.
struct LayoutCase {
    Options options;
    Group at232;
    Group at385;
    bool convertBoxShown;
};

// Every combination of the options with the groups it stacks below the top group.
const LayoutCase kLayouts[] = {
    {{false, false, false}, None, None, true},     {{false, true, false}, Preamp, None, true},
    {{false, false, true}, Converter, None, true}, {{false, true, true}, Converter, Preamp, true},
    {{true, false, false}, Demux, None, false},    {{true, false, true}, Demux, None, false},
    {{true, true, false}, Demux, Preamp, false},   {{true, true, true}, Demux, Preamp, false},
};

// Text for failure messages only: {false, true, true} becomes "direct +preamp +convert".
std::string Describe(const Options& o) {
    return std::string(o.demux ? "demultiplexed" : "direct") + (o.preamp ? " +preamp" : "") +
           (o.convert ? " +convert" : "");
}

void ExpectLayout(TFrameKanal* f, const LayoutCase& c, const std::string& context) {
    SCOPED_TRACE(context + " -> " + Describe(c.options));
    const std::pair<Group, QWidget*> groups[] = {
        {Converter, f->FrameKanalGB2}, {Preamp, f->FrameKanalGB3}, {Demux, f->FrameKanalGB4}};
    for (auto [group, box] : groups) {
        // Hidden groups are checked too. For the case {Demux, Preamp} the converter box must be
        // hidden, the demultiplexer must sit at 232 and the preamplifier at 385. The position of a
        // box that should be hidden is not looked at.
        const bool expected = group == c.at232 || group == c.at385;
        EXPECT_EQ(IsShown(box), expected) << box->objectName().toStdString();
        if (expected) {
            EXPECT_EQ(box->y(), group == c.at232 ? 232 : 385) << box->objectName().toStdString();
        }
    }
    EXPECT_EQ(IsShown(f->CheckBox2), c.convertBoxShown);
    // A hidden "Konvertovat kanál" keeps its tick.
    EXPECT_EQ(f->CheckBox2->Checked(), c.options.convert);
}

TEST_F(ChannelsPage, EachLayoutFollowsTheOptionsFromAnyEarlierLayout) {
    TFrameKanal* f = Show(4);
    // Eight layouts against eight give 64 transitions, including each layout to itself. The
    // starting layout goes into the trace, so a failure tells which change went wrong.
    for (const LayoutCase& from : kLayouts)
        for (const LayoutCase& to : kLayouts) {
            Reach(f, from.options);
            Reach(f, to.options);
            ExpectLayout(f, to, Describe(from.options));
        }
}

TEST_F(ChannelsPage, EveryFrameStacksItsOwnGroups) {
    // These cases are picked by their place in kLayouts: 3 is direct with both boxes ticked, 6 is
    // demultiplexed with the preamplifier. Reordering the table changes what this test and the
    // later users of fixed indexes check.
    const LayoutCase& both = kLayouts[3];
    const LayoutCase& demuxPreamp = kLayouts[6];
    for (int n = 1; n <= 10; ++n) {
        TFrameKanal* f = Show(n);
        Reach(f, both.options);
        ExpectLayout(f, both, "frame " + std::to_string(n));
        Reach(f, demuxPreamp.options);
        ExpectLayout(f, demuxPreamp, "frame " + std::to_string(n));
    }
    // Each frame acted on its own controls only: frame 1 was left demultiplexed.
    EXPECT_TRUE(page()->FrameKanal[0]->RadioButton2->Checked());
    // Frame 10 is the chosen one by now, so frame 1 itself is hidden. The check relies on IsShown
    // answering for the box alone and not for the frame around it.
    EXPECT_TRUE(IsShown(page()->FrameKanal[0]->FrameKanalGB4));
}

TEST_F(ChannelsPage, HiddenFieldsKeepTheirTextAcrossLayouts) {
    TFrameKanal* f = Show(2);
    // Converter and preamplifier groups are both needed on screen here, because the test types
    // into a field of each.
    Reach(f, {false, true, true});
    user::Type(f->KanalKonverzeZesileniText, "12");
    user::Type(f->KanalPredzesilovacZesileniText, "20");
    // This layout shows the demultiplexer group only, so both typed fields are hidden before the
    // next step brings them back.
    Reach(f, {true, false, true});
    Reach(f, {false, true, true});
    EXPECT_EQ(f->KanalKonverzeZesileniText->Text(), "12");
    EXPECT_EQ(f->KanalPredzesilovacZesileniText->Text(), "20");
}

// Controls are given as pointers to members, not as widgets, so that one table serves all ten
// frames: f->*c.radio picks the control of frame f.
struct CaptionCase {
    const char* name;
    bool demux;  // the radio sits in the demultiplexer group
    TRadioButton* TFrameKanal::*radio;
    TLabel* TFrameKanal::*prompt;
    const char* promptText;
    const char* unitText;
};

const CaptionCase kCaptions[] = {
    {"střední frekvence", false, &TFrameKanal::KanalRBN, &TFrameKanal::Label6,
     "Střední frekvence:", "[MHz]"},
    {"kanál", false, &TFrameKanal::KanalRBK, &TFrameKanal::Label6, "Kanál:", "[-]"},
    {"frekvence", true, &TFrameKanal::RadioButton4, &TFrameKanal::Label4,
     "Zadejte střední frekveci kanálů, na kterých budou po demultiplexaci programy rozváděny:",
     "[MHz]"},
    {"kanál of the programmes", true, &TFrameKanal::RadioButton3, &TFrameKanal::Label4,
     "Zadejte kanály, na kterých budou po demultiplexaci programy rozváděny:", "[-]"},
};

// The direct layout has a single unit label, the demultiplexed one has a collection of them, and
// an entry mode must change the whole collection. Returning a vector lets the caller loop over
// both alike.
std::vector<TLabel*> Units(TFrameKanal* f, bool demux) {
    if (!demux)
        return {f->ChannelUnitLabel};
    return {f->ProgrammeUnitLabel.begin(), f->ProgrammeUnitLabel.end()};
}

void ExpectCaption(TLabel* label, const QString& text) {
    EXPECT_EQ(label->Caption(), text) << label->objectName().toStdString();
    // The label grows with a longer caption instead of cutting it off.
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(text))
        << label->objectName().toStdString();
}

TEST_F(ChannelsPage, EntryModesChangeTheCaptionsInEveryFrame) {
    for (int n = 1; n <= 10; ++n) {
        TFrameKanal* f = Show(n);
        for (const CaptionCase& c : kCaptions) {
            SCOPED_TRACE("frame " + std::to_string(n) + ", " + c.name);
            // The clicked radio is on screen only in its own layout, hence the change of layout
            // per case. Within each pair of table rows the mode that is not checked at start comes
            // first, so each click really switches the mode.
            Reach(f, {c.demux, false, false});
            user::Click(f->*c.radio);
            ExpectCaption(f->*c.prompt, c.promptText);
            for (TLabel* unit : Units(f, c.demux))
                ExpectCaption(unit, c.unitText);
        }
    }
}

// The converter has an entry mode of its own. Switching it must touch neither its own prompt nor
// the caption and radio button of the channel entry in the top group.
TEST_F(ChannelsPage, ConverterEntryModeLeavesItsPromptAlone) {
    TFrameKanal* f = Show(1);
    Reach(f, {false, false, true});
    user::Click(f->KanalKonverzeRBN);
    EXPECT_EQ(f->Label11->Caption(), "Zadejte kanál či nosnou obrazu:");
    EXPECT_EQ(f->Label6->Caption(), "Kanál:");
    EXPECT_TRUE(f->KanalRBK->Checked());
}

TEST_F(ChannelsPage, ChooserShowsExactlyTheChosenFrame) {
    TFrame4* p = page();
    EXPECT_EQ(p->ComboBox3->ItemIndex(), 0);
    ASSERT_EQ(p->ComboBox3->Count(), 11);
    EXPECT_EQ(p->ComboBox3->ItemText(9), "10.kanál");
    EXPECT_EQ(p->ComboBox3->ItemText(10), "VKV");
    // The list follows the order of the chooser, ten channel frames and then VKV, so an index into
    // it equals the chooser item that shows that frame.
    std::vector<QWidget*> frames(p->FrameKanal.begin(), p->FrameKanal.end());
    frames.push_back(p->FrameVKV1);
    auto expectOnlyShown = [&](int item) {
        for (int i = 0; i < int(frames.size()); ++i)
            EXPECT_EQ(IsShown(frames[i]), i == item) << "item " << item << ", frame " << i;
    };
    expectOnlyShown(0);
    // The order takes the chooser into and out of VKV, the one entry that is not a channel frame,
    // and finally from item 0 straight to item 10.
    for (int item : {10, 2, 9, 0, 10}) {
        user::Choose(p->ComboBox3, item);
        expectOnlyShown(item);
    }
}

TEST_F(ChannelsPage, ChoosingAnotherFrameKeepsWhatWasTyped) {
    TFrameKanal* third = Show(3);
    user::Type(third->KanalNosnaNeboKanalText, "21");
    // The same options as kLayouts[6], which is the layout expected when the frame is shown again.
    // The text went in earlier, while the direct layout was up.
    Reach(third, {true, true, false});
    user::Choose(page()->ComboBox3, 10);
    user::Type(page()->FrameVKV1->VKVUrovenText, "60");
    Show(3);
    EXPECT_EQ(third->KanalNosnaNeboKanalText->Text(), "21");
    ExpectLayout(third, kLayouts[6], "back on frame 3");
    EXPECT_EQ(page()->FrameVKV1->VKVUrovenText->Text(), "60");
}

TEST_F(ChannelsPage, NoSelectionLeavesEveryFrameHidden) {
    // An index of -1 means that nothing is selected. The change handler must not use it as an
    // index into FrameKanal, and has to hide the VKV frame as well.
    page()->ComboBox3->SetItemIndex(-1);
    page()->ComboBox3Change();
    for (TFrameKanal* f : page()->FrameKanal)
        EXPECT_FALSE(IsShown(f));
    EXPECT_FALSE(IsShown(page()->FrameVKV1));
}

TEST_F(ChannelsPage, FramesLieOnTopOfOneAnotherUnderTheChooser) {
    TFrame4* p = page();
    std::vector<QWidget*> frames(p->FrameKanal.begin(), p->FrameKanal.end());
    frames.push_back(p->FrameVKV1);
    for (QWidget* f : frames) {
        EXPECT_EQ(f->parentWidget(), p->GroupBox2);
        // One parent and one rectangle for all eleven frames means they cover each other
        // completely, so only visibility decides which one the user sees.
        EXPECT_EQ(f->geometry(), QRect(6, 12, 555, 485)) << f->objectName().toStdString();
    }
    EXPECT_EQ(p->GroupBox2->title(), "Rozváděné kanály");
    EXPECT_EQ(p->ComboBox3->geometry(), QRect(32, 48, 145, 21));
    // The chooser must stay clickable above whichever frame is shown.
    QWidget* top = p->GroupBox2->childAt(p->ComboBox3->geometry().center());
    // The centre of the chooser is (104, 58), inside the rectangle the frames occupy, so a frame
    // stacked higher would take the click. childAt may return an inner part of the combo box,
    // which is why a descendant counts as well.
    EXPECT_TRUE(top == p->ComboBox3 || p->ComboBox3->isAncestorOf(top));
    EXPECT_EQ(p->GroupBox4->geometry(), QRect(592, 16, 377, 505));
}

// The names of one frame's numbered components.
const char* const kNumberedNames[] = {
    "Kanal%1NosnaNeboKanalText",
    "Kanal%1UrovenText",
    "Kanal%1KabelAkHSText",
    "Kanal%1RBK",
    "Kanal%1RBN",
    "Kanal%1KonverzeRBK",
    "Kanal%1KonverzeRBN",
    "Kanal%1KonverzeNosnaNeboKanalText",
    "Kanal%1KonverzeZesileniText",
    "Kanal%1KonverzeMaxUrovenText",
    "Kanal%1PredzesilovacZesileniText",
    "Kanal%1PredzesilovacSumCisloText",
    "Demux%1a",
    "Demux%1b",
    "Demux%1c",
    "Demux%1d",
    "Demux%1e",
    "Demux%1f",
    "FrameKanal%1GB2",
    "FrameKanal%1GB3",
    "FrameKanal%1GB4",
};

TEST_F(ChannelsPage, NumberedComponentsAreUniqueAndInTheirOwnFrame) {
    for (int n = 1; n <= 10; ++n) {
        TFrameKanal* f = page()->FrameKanal[n - 1];
        EXPECT_EQ(f->Number, n);
        // The last "1" is appended apart from the pattern because QString::arg would read "%11" as
        // place marker 11 and swallow it. Frame 3 is called "FrameKanal31", frame 10
        // "FrameKanal101".
        EXPECT_EQ(f->objectName(), QString("FrameKanal%1").arg(n) + "1");
        // Within a frame every component has a name of its own, so that finding
        // one by name cannot land on another.
        QStringList names;
        // The search goes down through all levels of the frame. Unnamed widgets and those with a
        // "qt_" name, which Qt uses for its internals, are left out.
        for (QWidget* w : f->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
                names << w->objectName();
        // removeDuplicates returns how many entries it dropped, so 0 means that no name occurred
        // twice.
        EXPECT_EQ(names.removeDuplicates(), 0) << "frame " << n;
        for (const char* pattern : kNumberedNames) {
            const QString name = QString(pattern).arg(n);
            // The search starts at the form, not at the frame, so the same name in another frame
            // would be found too. Names are matched whole: "Demux1a" does not find "Demux10a".
            const auto found = Form1->findChildren<QWidget*>(name);
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            EXPECT_TRUE(f->isAncestorOf(found[0])) << name.toStdString();
        }
    }
}

struct FrameNames {
    const char* topGroup;
    const char* distributionGroup;
    const char* entryGroup;
    const char* chooserLabel;
    const char* unitLabel;
    const char* converterEntryLabel;
    int radioButton4Left;
};

// Frames 1 and 9 deviate from the rest. In frame 9 the label names are shifted, so "Label2" is the
// caption of the chooser there but the unit label elsewhere, and RadioButton4 stands 8 pixels
// further right. Code that looks up a label by name has to know which frame it is in.
FrameNames ExpectedNames(int n) {
    if (n == 1)
        return {"FrameKanal1GB1", "GroupBox1", "GroupBox3", "Label5", "Label2", "Label3", 64};
    if (n == 9)
        return {"GroupBox1", "GroupBox3", "GroupBox4", "Label2", "Label3", "Label5", 72};
    return {"GroupBox1", "GroupBox3", "GroupBox4", "Label5", "Label2", "Label3", 64};
}

TEST_F(ChannelsPage, FramesDifferOnlyInTheirGroupAndLabelNames) {
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        TFrameKanal* f = page()->FrameKanal[n - 1];
        const FrameNames e = ExpectedNames(n);
        auto group = [&](const char* name) { return Child<TGroupBox>(f, name)->title(); };
        auto label = [&](const char* name) { return Child<TLabel>(f, name)->Caption(); };
        EXPECT_EQ(group(e.topGroup), "Kanály");
        EXPECT_EQ(group(e.distributionGroup), "Typ rozvodu signálu");
        EXPECT_EQ(group(e.entryGroup), "Zadáno");
        EXPECT_EQ(label(e.chooserLabel), "Kanály:");
        EXPECT_EQ(label(e.unitLabel), "[-]");
        EXPECT_EQ(label(e.converterEntryLabel), "Zadáno:");
        EXPECT_EQ(f->RadioButton4->x(), e.radioButton4Left);
        // The chooser lies right under "Kanály:" of every frame.
        const QPoint labelInPage = f->ChooserLabel->mapTo(page()->GroupBox2, QPoint(0, 0));
        // Measured in GroupBox2, which also holds the chooser: the label starts at y 32 and the
        // chooser at y 48 with the same left edge, 16 pixels below.
        EXPECT_EQ(labelInPage, QPoint(32, 32));
    }
}

TEST_F(ChannelsPage, StartStateOfEveryFrame) {
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        TFrameKanal* f = page()->FrameKanal[n - 1];
        EXPECT_EQ(IsShown(f), n == 1);
        // Nine of the ten frames are hidden at this point, yet their groups must already be laid
        // out, because choosing a frame is not expected to lay it out first.
        ExpectLayout(f, kLayouts[0], "start");
        for (TRadioButton* r : {f->RadioButton1, f->KanalRBK, f->KanalKonverzeRBK, f->RadioButton3})
            EXPECT_TRUE(r->Checked()) << r->objectName().toStdString();
        for (TCheckBox* c : {f->CheckBox1, f->CheckBox2, f->CheckBox3, f->CheckBox4})
            EXPECT_FALSE(c->Checked()) << c->objectName().toStdString();
        for (TEdit* e : f->Edits())
            EXPECT_TRUE(e->Text().isEmpty());
    }
}

}  // namespace
