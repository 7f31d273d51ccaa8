/*
 * Operates the wizard through its own widgets, with clicks, keys and list choices, so that tests
 * fill pages the way a user does. The Leave functions fill the page in front and press Next, and
 * the Reach functions chain them to arrive at a later page. The Enter functions only fill fields
 * and leave pressing Next to the caller. Each function expects its page to be reached already, so
 * the calls must follow the order of the pages. Counts and channel numbers are passed from 1,
 * while list entries and control arrays start at 0.
 */
#include "WizardDriver.h"

#include "platform/Files.h"

namespace wiz {

vcl::TRadioButton* TopologyButton(Topology t) {
    switch (t) {
    case Vertical: return Page0()->VerticalButton;
    case Horizontal: return Page0()->HorizontalButton;
    case Vertical2: return Page0()->Vertical2Button;
    case Star: return Page0()->StarButton;
    }
    return nullptr;
}

const char* TopologyName(Topology t) {
    switch (t) {
    case Vertical: return "Vertical";
    case Horizontal: return "Horizontal";
    case Vertical2: return "Vertical2";
    case Star: return "Star";
    }
    return "";
}

void Next() { user::Click(Form1->ButtonNext); }
void Back() { user::Click(Form1->ButtonPrev); }

// Selecting everything first lets a single Backspace empty the field whatever its length.
void Erase(vcl::TEdit* edit) {
    edit->selectAll();
    user::Key(edit, Qt::Key_Backspace);
}

// Replaces the field's content: typing alone would add to the text already there.
void Enter(vcl::TEdit* edit, const QString& text) {
    if (!edit->Text().isEmpty())
        Erase(edit);
    user::Type(edit, text);
}

void LeaveTopology(Topology t) {
    Pick(TopologyButton(t));
    Next();
}

// Gives every branch the same number of outlets. List entry 0 stands for a count of 1, so 4
// branches with 3 outlets choose entries 3 and 2.
void LeaveBranches(int branches, int outlets, const QString& gap) {
    TFrame2* p = Page1();
    user::Choose(p->PocetVetviCB, branches - 1);
    Pick(p->RadioButton5);
    user::Choose(p->Frame81->PocetZasuvekCB[0], outlets - 1);
    // Gaps exist only between outlets of one branch. With 3 branches of 1 outlet the mode is
    // picked but no gap is typed; with 1 branch of 1 outlet neither happens.
    if (outlets > 1 || branches > 1) {
        Pick(p->RadioButton2);
        if (outlets > 1)
            Enter(p->Frame171->VzdalenostSpolecnaText, gap);
    }
    Next();
}

// The star's outlets are counted in the list that holds the branch count for the other topologies.
// One distance field is filled, whatever the count.
void LeaveStar(int outlets, const QString& distance) {
    TFrame2* p = Page1();
    user::Choose(p->PocetVetviCB, outlets - 1);
    Pick(p->RadioButton2);
    Enter(p->Frame91->StarEdit[0], distance);
    Next();
}

// For a star, branches is the number of outlets and the outlets argument is ignored: (Star, 5, 3)
// chooses 5 outlets at distance 10.
void ReachNetworkPage(Topology t, int branches, int outlets) {
    LeaveTopology(t);
    if (t == Star)
        LeaveStar(branches, "10");
    else
        LeaveBranches(branches, outlets, "3");
}

namespace {
// Asks about visibility relative to the page, so the answer doesn't depend on whether the window
// itself is on screen. Fields the current design hides are skipped, which lets one Network serve
// every topology.
void EnterIfShown(vcl::TEdit* edit, const QString& text) {
    if (edit->isVisibleTo(Page2()))
        Enter(edit, text);
}
}  // namespace

void FillNetwork(const Network& n) {
    TFrame3* p = Page2();
    EnterIfShown(p->Kabel1Text, n.cable);
    EnterIfShown(p->KoncovaUtlumText, n.terminal);
    EnterIfShown(p->PrubeznaPruchoziText, n.through);
    EnterIfShown(p->PrubeznaVazebniText, n.tap);
    EnterIfShown(p->Param1Text, n.splitter1);
    EnterIfShown(p->Param2aText, n.splitter2a);
    EnterIfShown(p->Param2bText, n.splitter2b);
    EnterIfShown(p->VzdalenostodRkRText, n.spacing);
    EnterIfShown(p->VzdalenostodHSkRText, n.headEnd);
    // Without a visible branch list there are no distances per branch to enter.
    if (!p->VyberVetveCB->isVisibleTo(p))
        return;
    // Each branch is chosen in the list before its own field is filled, and the last one stays
    // chosen. branchDistance needs an entry for every item of the list.
    for (int b = 0; b < p->VyberVetveCB->Count(); ++b) {
        user::Choose(p->VyberVetveCB, b);
        Enter(p->VzdalenostodRkUZText[b], n.branchDistance[b]);
    }
}

void LeaveNetwork(const Network& n) {
    FillNetwork(n);
    Next();
}

// Takes a star with a single outlet and relies on the default values of Network to get past the
// network page.
void ReachChannelsPage() {
    LeaveTopology(Star);
    LeaveStar(1, "10");
    LeaveNetwork({});
}

// n runs from 1 to 10: entry 10 of the list, which n = 11 would choose, belongs to the FM band.
TFrameKanal* ShowChannel(int n) {
    user::Choose(Page3()->ComboBox3, n - 1);
    return Page3()->FrameKanal[n - 1];
}

TFrameVKV* ShowFm() {
    user::Choose(Page3()->ComboBox3, 10);
    return Page3()->FrameVKV1;
}

void EnterDirectChannel(int n, const QString& channel, const QString& level, const QString& cable) {
    TFrameKanal* f = ShowChannel(n);
    Enter(f->KanalNosnaNeboKanalText, channel);
    Enter(f->KanalUrovenText, level);
    Enter(f->KanalKabelAkHSText, cable);
}

void EnterFm(const QString& level, const QString& cable) {
    TFrameVKV* f = ShowFm();
    Enter(f->VKVUrovenText, level);
    Enter(f->VKVKabelAkHSText, cable);
}

// Empty programmes are skipped but keep their place: {"21", "", "6"} fills Demux[0] and Demux[2].
// The channel's own level and cable are fixed at 60 and 10.
void EnterDemultiplexed(int n, const QString& channel, const QString& output,
                        const std::vector<QString>& programmes) {
    TFrameKanal* f = ShowChannel(n);
    Pick(f->RadioButton2);
    EnterDirectChannel(n, channel, "60", "10");
    Enter(f->Edit1, output);
    for (std::size_t p = 0; p < programmes.size(); ++p)
        if (!programmes[p].isEmpty())
            Enter(f->Demux[p], programmes[p]);
}

// A false byCarrier leaves the entry mode as it stands; it doesn't switch a frame back from
// carrier entry.
void EnterConverter(int n, const QString& target, const QString& gain, const QString& maxLevel,
                    bool byCarrier) {
    TFrameKanal* f = ShowChannel(n);
    Tick(f->CheckBox2, true);
    if (byCarrier)
        Pick(f->KanalKonverzeRBN);
    Enter(f->KanalKonverzeNosnaNeboKanalText, target);
    Enter(f->KanalKonverzeZesileniText, gain);
    Enter(f->KanalKonverzeMaxUrovenText, maxLevel);
}

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it
// must stay in the namespace of FmAmplifierCase.
void PrintTo(const FmAmplifierCase& c, std::ostream* os) {
    *os << '"' << c.level.toStdString() << '"' << (c.selective ? " RB1" : " RB2");
}

// The range is typed only while its field is visible; otherwise the argument is ignored.
void EnterTvAmplifier(const QString& gain, const QString& noise, const QString& maxLevel,
                      const QString& range) {
    TFrame5* p = Page4();
    Enter(p->ZesileniText, gain);
    Enter(p->SumoveCisloText, noise);
    Enter(p->MaxUrovenText, maxLevel);
    if (p->RegulaceText->isVisibleTo(p))
        Enter(p->RegulaceText, range);
}

void EnterFmAmplifier(const QString& gain, const QString& noise, const QString& maxLevel,
                      const QString& range) {
    TFrame5* p = Page4();
    Enter(p->ZesileniVKVText, gain);
    Enter(p->SumoveCisloVKVText, noise);
    Enter(p->MaxUrovenVKVText, maxLevel);
    if (p->RegulaceVKVText->isVisibleTo(p))
        Enter(p->RegulaceVKVText, range);
}

bool ShowsPicture(const vcl::TImage* image, const char* name) {
    return image->Picture() == vcl::LoadBitmap(vcl::ProgramDir() + name);
}

namespace {
// Keeps only the texts, so a test can compare them with a complete list and also notice a surplus
// message.
QStringList TextsOf(const vcl::ScriptedDialogs& d, const char* kind) {
    QStringList texts;
    for (const vcl::ShownDialog& shown : d.Of(kind))
        texts << shown.text;
    return texts;
}
}  // namespace

QStringList Informations(const vcl::ScriptedDialogs& d) { return TextsOf(d, "information"); }
QStringList Exceptions(const vcl::ScriptedDialogs& d) { return TextsOf(d, "exception"); }

}  // namespace wiz
