// "Nový" returns pages 3 and 4 from whatever the user did to what the user saw
// at start.
#include "AppFixture.h"

#include "pages/Frame4.h"
#include "pages/Frame5.h"

#include <QAbstractButton>
#include <map>

using namespace vcl;

namespace {

TFrame4* Channels() { return Form1->Frame41; }
TFrame5* Amplifiers() { return Form1->Frame51; }

// What a user sees of one control.
struct Seen {
    // A control's visible state in comparable form. Fields that do not apply to its kind keep the
    // defaults below, so they compare equal in both snapshots.
    bool shown = false;
    bool enabled = false;
    QRect geometry;  // only of a shown control: a hidden group's place is not seen
    QString text;
    // -1 marks a control that cannot be checked, otherwise 0 or 1.
    int checked = -1;
    // -2 marks a control that is not a combo box, since -1 is already the index of a combo box
    // with nothing selected.
    int item = -2;
    // The defaulted comparison covers all members, so a field added here takes part in ExpectSame
    // without further work. Describe has to be extended by hand.
    bool operator==(const Seen&) const = default;
};

std::string Describe(const Seen& s) {
    return "shown " + std::to_string(s.shown) + " enabled " + std::to_string(s.enabled) +
           " checked " + std::to_string(s.checked) + " item " + std::to_string(s.item) + " text '" +
           s.text.toStdString() + "' at " + std::to_string(s.geometry.x()) + "," +
           std::to_string(s.geometry.y()) + " " + std::to_string(s.geometry.width()) + "x" +
           std::to_string(s.geometry.height());
}

// Plain object names repeat from frame to frame, so the names of the ancestors below root are put
// in front: FrameKanal31/GroupBox1 stays apart from FrameKanal41/GroupBox1.
QString PathOf(QWidget* w, QWidget* root) {
    QString path = w->objectName();
    for (QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
        path = p->objectName() + "/" + path;
    return path;
}

// The path is the key of the map, so two widgets with the same path would leave only the later one
// in the snapshot.
std::map<QString, Seen> Snapshot(QWidget* root) {
    std::map<QString, Seen> seen;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
            continue;
        Seen s;
        s.shown = IsShown(w);
        s.enabled = IsEnabledOwn(w);
        if (s.shown)
            s.geometry = w->geometry();
        if (auto* label = qobject_cast<QLabel*>(w))
            s.text = label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            s.text = edit->text();
        if (auto* group = qobject_cast<QGroupBox*>(w))
            s.text = group->title();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            s.text = button->text();
            s.checked = button->isCheckable() ? int(button->isChecked()) : -1;
        }
        if (auto* list = qobject_cast<QComboBox*>(w))
            s.item = list->currentIndex();
        seen[PathOf(w, root)] = s;
    }
    return seen;
}

void ExpectSame(const std::map<QString, Seen>& before, const std::map<QString, Seen>& after) {
    // Equal sizes together with each earlier path being found below prove that both snapshots hold
    // the same controls, so a control that appeared later is noticed too.
    ASSERT_EQ(before.size(), after.size());
    for (const auto& [path, s] : before) {
        auto it = after.find(path);
        ASSERT_NE(it, after.end()) << path.toStdString();
        EXPECT_EQ(it->second, s) << path.toStdString() << "\n  now:   " << Describe(it->second)
                                 << "\n  start: " << Describe(s);
    }
}

// Drives channel frame n into a state of its own: the frames between them cover
// every combination of the options and of the entry modes.
void Disturb(int n) {
    user::Choose(Channels()->ComboBox3, n - 1);
    TFrameKanal* f = Channels()->FrameKanal[n - 1];
    // The bits of n choose the options: 5 is binary 101, so frame 5 gets the preamplifier and the
    // demultiplexer but no converter. Frames 1 to 7 give the seven combinations with something
    // ticked, frame 8 the one with nothing.
    const bool preamp = n & 1, convert = n & 2, demux = n & 4;
    // The text is set directly because some of these fields belong to groups that are not on
    // screen yet. Frame 3 gets "3,5".
    for (TEdit* e : f->Edits())
        e->SetText(QString::number(n) + ",5");
    if (n % 3 == 0)
        user::Click(f->KanalRBN);
    user::Tick(f->CheckBox4, n > 5);
    user::Tick(f->CheckBox3, n % 2 == 0);
    // This has to come before the click on RadioButton2 below, which hides CheckBox2. Frames 2, 6
    // and 10 also switch the converter's entry mode, while its group is still shown.
    user::Tick(f->CheckBox2, convert);
    if (convert && n % 2 == 0)
        user::Click(f->KanalKonverzeRBN);
    user::Tick(f->CheckBox1, preamp);
    if (demux) {
        user::Click(f->RadioButton2);
        if (n % 2 == 1)
            user::Click(f->RadioButton4);
    }
}

void DisturbFmFrame() {
    user::Choose(Channels()->ComboBox3, 10);
    TFrameVKV* fm = Channels()->FrameVKV1;
    for (TEdit* e : fm->Edits())
        user::Type(e, "60");
    user::Click(fm->CheckBox1);
    user::Click(fm->CheckBox3);
}

void DisturbAmplifiers(TRadioButton* TFrame5::*headEnd) {
    ShowPage(4);
    TFrame5* a = Amplifiers();
    // Selecting RB2 first makes the following click on RB1 a real change of selection, whatever
    // was selected before.
    user::Pick(a->RB2);
    user::Click(a->RB1);  // the FM amplifier group appears for the band of page 3
    for (TEdit* e : a->Edits())
        user::Type(e, "12");
    user::Click(a->CheckBox1);
    user::Click(a->CheckBox2);
    // Picked last, since the test is about which head-end type is still selected when the reset
    // runs.
    user::Pick(a->*headEnd);
}

void PressNew(vcl::ScriptedDialogs* dialogs) {
    // The answer has to be waiting before the button is pressed, because the question is asked and
    // answered inside the call.
    dialogs->questionAnswers.push_back(true);
    Form1->Button1Click();
}

// The parameter is a pointer to a member because the values are built when the tests are
// registered, before there is a form whose buttons could be named.
class ResetTest : public AppTest,
                  public ::testing::WithParamInterface<TRadioButton * TFrame5::*> {};

TEST_P(ResetTest, NewDesignBringsBackWhatTheUserSawAtStart) {
    // Both snapshots are taken before any page is shown or touched, so they hold the start state
    // that the reset is measured against.
    const auto channelsAtStart = Snapshot(Channels());
    const auto amplifiersAtStart = Snapshot(Amplifiers());
    ShowPage(3);
    for (int n = 1; n <= 10; ++n)
        Disturb(n);
    DisturbFmFrame();
    DisturbAmplifiers(GetParam());
    ShowPage(3);
    user::Choose(Channels()->ComboBox3, 0);  // the chooser is not the reset's
    PressNew(dialogs);
    EXPECT_EQ(WizardStep, 0);
    {
        SCOPED_TRACE("page 3");
        ExpectSame(channelsAtStart, Snapshot(Channels()));
    }
    {
        SCOPED_TRACE("page 4");
        ExpectSame(amplifiersAtStart, Snapshot(Amplifiers()));
    }
    EXPECT_TRUE(dialogs->Of("exception").empty());
}

// The head-end type left selected before "Nový"; RB1 means that its handler
// does not run again during the reset.
INSTANTIATE_TEST_SUITE_P(HeadEnd, ResetTest,
                         ::testing::Values(&TFrame5::RB1, &TFrame5::RB2, &TFrame5::RB3),
                         [](const auto& info) { return "RB" + std::to_string(info.index + 1); });

TEST_F(AppTest, NewDesignKeepsTheChannelChoice) {
    ShowPage(3);
    // Frame 5 ends up demultiplexed with a preamplifier, a state in which CheckBox2 is hidden. The
    // reset has to undo that layout while the chooser stays on item 4.
    Disturb(5);
    PressNew(dialogs);
    EXPECT_EQ(Channels()->ComboBox3->ItemIndex(), 4);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(IsShown(Channels()->FrameKanal[k]), k == 4);
    EXPECT_FALSE(IsShown(Channels()->FrameVKV1));
    TFrameKanal* f = Channels()->FrameKanal[4];
    EXPECT_TRUE(f->RadioButton1->Checked());
    EXPECT_TRUE(IsShown(f->CheckBox2));
    EXPECT_FALSE(IsShown(f->FrameKanalGB2) || IsShown(f->FrameKanalGB3) ||
                 IsShown(f->FrameKanalGB4));
}

}  // namespace
