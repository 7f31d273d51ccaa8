/*
 * Plays a user who enters four whole designs into the wizard, and turns what the controls show
 * into lists of text that can be compared. EnterDesign picks one entry function, which fills the
 * pages in order and ends on page 4; the last step to the result page is EnterDesign's own.
 * StateOf does the reading for PageState, PageValues and ResultsState. All of it works on the
 * running program's global pages and WizardStep, so a design has to be started on page 0. The
 * fixture class sets the answer to a dialog first and then clicks the button that asks for it.
 */
#include "DesignFileFixture.h"

#include "results/Form15.h"
#include "results/Frame6.h"

#include <QFile>

using namespace wiz;

namespace df {
namespace {

// Walks up the parents and leaves root itself out. Every name is followed by a slash, so a box B
// in a frame A below root gives "A/B/".
QString PathName(const QObject* o, const QObject* root) {
    QString path;
    for (; o && o != root; o = o->parent())
        path.prepend(o->objectName() + "/");
    return path;
}

QString ColourOf(const QWidget* w) { return w->palette().color(QPalette::Window).name(); }

// One line per named widget below root, in the order of their paths. Seen only:
// what a hidden control holds is left out.
QStringList StateOf(const QWidget* root, bool seenOnly = false) {
    QStringList state;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        // Without a name of its own a widget could not be told from its parent by path.
        if (w->objectName().isEmpty())
            continue;
        // isHidden is the widget's own flag, whatever its parents do: a control left shown on a
        // hidden page still reads hidden=0. That lets a page be compared while another one is in
        // front.
        QString line = PathName(w, root) + QString(" hidden=%1 enabled=%2 y=%3")
                                               .arg(w->isHidden())
                                               .arg(vcl::IsEnabledOwn(w))
                                               .arg(w->y());
        // isVisibleTo also counts the hidden parents between the widget and root, but not root's
        // own state. The line is written anew, so the position and flags of an unseen control are
        // not compared either.
        if (seenOnly && !w->isVisibleTo(root)) {
            state << PathName(w, root) + " not seen";
            continue;
        }
        if (auto* e = qobject_cast<const QLineEdit*>(w))
            line += " text=" + e->text();
        else if (auto* b = qobject_cast<const QAbstractButton*>(w))
            line += QString(" checked=%1 caption=%2").arg(b->isChecked()).arg(b->text());
        else if (auto* c = qobject_cast<const QComboBox*>(w)) {
            // The items are listed beside the index, so a list filled twice or with other entries
            // shows up even when the selection is the same.
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
            line += QString(" index=%1 items=%2").arg(c->currentIndex()).arg(items.join(','));
        } else if (auto* l = qobject_cast<const QLabel*>(w))
            line += " caption=" + l->text() + " colour=" + ColourOf(l);
        else if (auto* g = qobject_cast<const QGroupBox*>(w))
            line += " title=" + g->title();
        else if (auto* i = dynamic_cast<const vcl::TImage*>(w))
            line += QString(" picture=%1x%2").arg(i->Picture().width()).arg(i->Picture().height());
        state << line;
    }
    // Makes the result independent of the order in which findChildren meets the widgets.
    state.sort();
    return state;
}

void Check(vcl::TCheckBox* box) { Tick(box, true); }

// A channel typed by its number; after an opening the frames take frequencies.
void EnterChannelNumber(int n, const QString& channel, const QString& level, const QString& cable) {
    // The entry mode is picked before the text is typed, since the same edit takes a frequency or
    // a channel number.
    Pick(ShowChannel(n)->KanalRBK);
    EnterDirectChannel(n, channel, level, cable);
}

void EnterPreamplifier(TFrameKanal* f, const QString& gain, const QString& noise) {
    Check(f->CheckBox1);
    Enter(f->KanalPredzesilovacZesileniText, gain);
    Enter(f->KanalPredzesilovacSumCisloText, noise);
}

// Uses both entry modes: channel 1 by its number 21, which the saved file holds as 474 MHz, and
// channel 2 directly as 482 MHz.
void EnterVerticalSelective() {
    LeaveTopology(Vertical);
    LeaveBranches(3, 4, "2,5");
    LeaveNetwork({});
    EnterChannelNumber(1, "21", "70", "0");
    EnterPreamplifier(Page3()->FrameKanal[0], "12", "0,5");
    TFrameKanal* f = ShowChannel(2);
    Pick(f->KanalRBN);
    Enter(f->KanalNosnaNeboKanalText, "482");
    Enter(f->KanalUrovenText, "65");
    Enter(f->KanalKabelAkHSText, "15");
    EnterFm("60", "10");
    Next();
    EnterTvAmplifier("30", "6", "110", "10");
    EnterFmAmplifier("25", "5", "100", "8");
    Enter(Page4()->SlucovaciUtlumText, "0");
}

// Four branches with their own outlet counts and every gap on its own.
void EnterOwnCountsAndGaps() {
    TFrame2* p = Page1();
    // The list starts at one branch, so index 3 is four branches. The outlet lists below follow
    // the same rule: two outlets are index 1.
    user::Choose(p->PocetVetviCB, 3);
    Pick(p->RadioButton4);
    const int counts[] = {2, 3, 1, 4};
    for (int b = 0; b < 4; ++b)
        user::Choose(p->Frame81->PocetZasuvekCB[b], counts[b] - 1);
    Pick(p->RadioButton1);
    // A branch of n outlets has n - 1 gaps, so the third branch, with one outlet, gets none. The
    // texts run from "2,5" to "7,5" without a repeat, so a gap stored in another's place would
    // show.
    for (int b = 0; b < 4; ++b)
        for (int m = 0; m < counts[b] - 1; ++m)
            Enter(p->Frame71->VetevText[b][m], QString("%1,5").arg(b + m + 2));
    Next();
}

void EnterHorizontalWideband() {
    LeaveTopology(Horizontal);
    EnterOwnCountsAndGaps();
    Check(Page2()->CheckBox1);
    Enter(Page2()->Kabel2Text, "8");
    LeaveNetwork({});
    // Channels 1 and 3 are entered and channel 2 is left out, so the design has a hole between its
    // channels.
    EnterChannelNumber(1, "30", "75", "20");
    TFrameKanal* f = Page3()->FrameKanal[0];
    Check(f->CheckBox2);
    Pick(f->KanalKonverzeRBK);
    Enter(f->KanalKonverzeNosnaNeboKanalText, "40");
    Enter(f->KanalKonverzeZesileniText, "10");
    Enter(f->KanalKonverzeMaxUrovenText, "105");
    Check(f->CheckBox3);
    f = ShowChannel(3);
    Check(f->CheckBox4);
    EnterChannelNumber(3, "6", "68", "12");
    Next();
    Pick(Page4()->RB2);
    EnterTvAmplifier("35", "7", "112", "12");
    Enter(Page4()->SlucovaciUtlumText, "3");
}

void EnterVertical2Demultiplexed() {
    LeaveTopology(Vertical2);
    LeaveBranches(5, 2, "6");
    LeaveNetwork({});
    TFrameKanal* f = ShowChannel(1);
    // Picked before the values, because it brings up the group that holds the demultiplexer's
    // level and programmes.
    Pick(f->RadioButton2);
    EnterChannelNumber(1, "35", "72", "25");
    Enter(f->Edit1, "95");
    // The programmes are given as channel numbers here; RadioButton4 is the choice for MHz.
    Pick(f->RadioButton3);
    const char* programmes[] = {"5", "7", "9"};
    for (int p = 0; p < 3; ++p)
        Enter(f->Demux[p], programmes[p]);
    EnterChannelNumber(2, "45", "66", "8");
    EnterFm("55", "5");
    Next();
    // A fixed gain hides RegulaceText, which is why the last amplifier value is empty.
    Check(Page4()->CheckBox1);
    EnterTvAmplifier("32", "6,5", "115", "");
    Enter(Page4()->SlucovaciUtlumText, "2");
}

void EnterStarHouse() {
    LeaveTopology(Star);
    LeaveStar(6, "12,5");
    LeaveNetwork({});
    EnterChannelNumber(1, "50", "80", "30");
    EnterPreamplifier(Page3()->FrameKanal[0], "0,25", "3");
    EnterFm("65", "0");
    TFrameVKV* fm = ShowFm();
    Check(fm->CheckBox1);
    Enter(fm->VKVPredzesilovacZesileniText, "10");
    Enter(fm->VKVPredzesilovacSumCisloText, "4");
    Next();
    // With this head-end the combiner loss is hidden, so none is entered.
    Pick(Page4()->RB3);
    EnterTvAmplifier("28", "5", "105", "6");
}

}  // namespace

QStringList PageState() {
    QStringList state;
    // Each page is sorted by itself, so the lines stay in page order.
    for (const QWidget* page : {static_cast<QWidget*>(Page0()), static_cast<QWidget*>(Page1()),
                                static_cast<QWidget*>(Page2()), static_cast<QWidget*>(Page3()),
                                static_cast<QWidget*>(Page4())})
        state << StateOf(page);
    return state;
}

// Cuts each line down to the path and what follows from the value on: "A/ hidden=0 enabled=1 y=8
// text=70" becomes "A/ text=70". Layout thus plays no part, and lines without a value, such as
// labels, drop out. The two excluded names are left out of the comparison altogether.
QStringList PageValues() {
    QStringList values;
    for (const QString& line : PageState())
        for (const char* kind : {" text=", " checked=", " index="})
            if (line.contains(kind) && !line.contains("VyberVetveCB") &&
                !line.contains("ComboBox3"))
                values << line.section(' ', 0, 0) + line.mid(line.indexOf(kind));
    return values;
}

QStringList ResultsState() {
    QStringList state = StateOf(Form1->Frame61, true);
    auto& dialogs = static_cast<vcl::ScriptedDialogs&>(vcl::AppDialogs());
    // The script runs while the window is open, because the click below does not return until
    // then. It holds state by reference and must be erased before this function returns.
    dialogs.modalScripts["Form15"] = [&state](vcl::TForm*) {
        TForm15* w = Form15;
        for (int c = 0; c < w->ComboBox1->Count(); ++c) {
            user::Choose(w->ComboBox1, c);
            // Asked again for each channel. With the branch list hidden there is one pass, written
            // as branch 0.
            const int branches = vcl::IsShown(w->ComboBox2) ? w->ComboBox2->Count() : 1;
            for (int b = 0; b < branches; ++b) {
                if (vcl::IsShown(w->ComboBox2))
                    user::Choose(w->ComboBox2, b);
                state << QString("channel %1 branch %2").arg(c).arg(b) << StateOf(w, true);
            }
        }
    };
    user::Click(Form1->Frame61->Button1);
    dialogs.modalScripts.erase("Form15");
    return state;
}

QStringList Differences(const QStringList& actual, const QStringList& expected) {
    QStringList out;
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const QString a = actual.value(i, "<none>"), e = expected.value(i, "<none>");
        if (a != e)
            out << "actual   " + a << "expected " + e;
    }
    return out;
}

// A file that cannot be opened fails the test but still returns, with empty bytes.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A failed ASSERT leaves this function but not the test that called it.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The last line gets its CR LF too. Characters outside Latin-1 would be lost here.
QByteArray JoinCrLf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

QString Fixture(const char* name) { return QString(SOVELIN_FIXTURES "/designfile/") + name; }

bool StepToResults() {
    // Five steps lead from page 0 to the result page. The bound ends the loop when a page refuses
    // to be left.
    for (int i = 0; i < 5 && WizardStep < 5; ++i)
        Next();
    return WizardStep == 5;
}

const char* DesignName(Design d) {
    switch (d) {
    case VerticalSelective: return "VerticalSelective";
    case HorizontalWideband: return "HorizontalWideband";
    case Vertical2Demultiplexed: return "Vertical2Demultiplexed";
    case StarHouse: return "StarHouse";
    }
    // Reached for a value outside the enum.
    return "";
}

void EnterDesign(Design d) {
    switch (d) {
    case VerticalSelective: EnterVerticalSelective(); break;
    case HorizontalWideband: EnterHorizontalWideband(); break;
    case Vertical2Demultiplexed: EnterVertical2Demultiplexed(); break;
    case StarHouse: EnterStarHouse(); break;
    }
    Next();
}

}  // namespace df

// The base class starts first; the tests then need the folder for their files.
void DesignFileTest::SetUp() {
    AppTest::SetUp();
    ASSERT_TRUE(dir.isValid());
}

void DesignFileTest::Save(const QString& path) {
    dialogs->fileNames = {path};
    user::Click(Form1->Button3);
}

void DesignFileTest::Open(const QString& path) {
    dialogs->fileNames = {path};
    user::Click(Form1->Button2);
}

// A null name is the dialog's answer for a cancel. The button decides whether saving or opening is
// cancelled.
void DesignFileTest::Cancel(vcl::TButton* button) {
    dialogs->fileNames = {QString()};
    user::Click(button);
}

void DesignFileTest::NewDesign() {
    dialogs->questionAnswers = {true};
    user::Click(Form1->Button1);
}
