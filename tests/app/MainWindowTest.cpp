/*
 * Drives the running main window through clicks and direct writes to the wizard globals, then
 * reads the outcome from the widgets, WizardStep, WizardPages and the recorded dialogs. A test
 * that needs a later page assigns WizardStep and then calls ShowWizardPage, since the assignment
 * alone moves no page. Answers to questions are queued before the click that raises them. The
 * remaining tests pin captions, sizes and positions, so a change of layout or wording has to be
 * made here too.
 */
#include "AppFixture.h"

#include "catalogue/Form10.h"
#include "catalogue/Form12.h"
#include "chart/Form11.h"
#include "pages/Frame1.h"
#include "results/Form15.h"

#include <QApplication>

using namespace vcl;

namespace {

struct ButtonState {
    const char* name;
    bool enabled;
};

// Looks each button up by object name anywhere below Form1. A missing name ends only this helper,
// because ASSERT_NE returns from the function it stands in; the calling test carries on.
void ExpectButtons(std::initializer_list<ButtonState> states) {
    for (const ButtonState& s : states) {
        auto* b = Form1->findChild<TButton*>(s.name);
        ASSERT_NE(b, nullptr) << s.name;
        EXPECT_EQ(IsEnabledOwn(b), s.enabled) << s.name;
    }
}

// Returns -1 when no page is shown. With two pages shown it records a failure and returns the
// higher index, so callers need no check of their own for overlapping pages.
int ShownPage() {
    int shown = -1;
    for (int i = 0; i < 6; ++i)
        if (IsShown(WizardPages[i])) {
            EXPECT_EQ(shown, -1) << "two pages shown";
            shown = i;
        }
    return shown;
}

TEST_F(AppTest, StartsOnPageZeroWithTheStartButtonStates) {
    EXPECT_EQ(WizardStep, 0);
    EXPECT_EQ(ShownPage(), 0);
    ExpectButtons({{"Button1", false},
                   {"Button2", true},
                   {"Button3", false},
                   {"Button6", true},
                   {"Button4", false},
                   {"Button10", true},
                   {"ButtonPrev", false},
                   {"ButtonNext", true}});
    EXPECT_EQ(Form1->width(), 1008);
    EXPECT_EQ(Form1->height(), 645);
    EXPECT_TRUE(Form1->windowTitle().isEmpty());
    EXPECT_EQ(QApplication::applicationName(), "Sovelin");
}

TEST_F(AppTest, CommandButtonsHaveTheirCaptionsAndPlaces) {
    // A null group means the parent is not checked, and a left of -1 means the position is not
    // checked. Button1 is therefore tested for caption, size and parent GroupBox1, but not for its
    // place.
    struct Place {
        const char* name;
        const char* caption;
        const char* group;
        int left, top;
    };
    const Place places[] = {
        {"GroupBox1", "Soubor", nullptr, 8, 8},         {"GroupBox2", "Funkce", nullptr, 288, 8},
        {"GroupBox3", "Program", nullptr, 896, 8},      {"Button1", "Nový", "GroupBox1", -1, -1},
        {"Button2", "Otevřít", "GroupBox1", -1, -1},    {"Button3", "Uložit", "GroupBox1", -1, -1},
        {"Button6", "Komponenty", "GroupBox2", -1, -1}, {"Button4", "Graf", "GroupBox2", -1, -1},
        {"Button10", "Konec", "GroupBox3", -1, -1},     {"ButtonPrev", "< Zpět", nullptr, 816, 608},
        {"ButtonNext", "Další >", nullptr, 904, 608},
    };
    for (const Place& p : places) {
        QWidget* w = Form1->findChild<QWidget*>(p.name);
        ASSERT_NE(w, nullptr) << p.name;
        // The cast tells the two kinds of entry apart. Whatever is not a push button is treated as
        // a group box without a further check, so the table may hold only these two kinds.
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(b->text(), QString(p.caption));
            EXPECT_EQ(b->size(), QSize(75, 25)) << p.name;
        } else {
            EXPECT_EQ(static_cast<QGroupBox*>(w)->title(), QString(p.caption));
        }
        if (p.group) {
            EXPECT_EQ(w->parent()->objectName(), QString(p.group)) << p.name;
        }
        if (p.left >= 0) {
            EXPECT_EQ(w->pos(), QPoint(p.left, p.top)) << p.name;
        }
    }
    EXPECT_EQ(Form1->Panel1->geometry(), QRect(8, 72, 985, 529));
    // The line starts 8 pixels left of the window and is 1016 wide, so it ends at 1008, the
    // window's full width.
    EXPECT_EQ(Form1->Panel2->geometry(), QRect(-8, 64, 1016, 3));
}

TEST_F(AppTest, SevenWindowsWithTheirCaptions) {
    EXPECT_EQ(Form10->windowTitle(), "Komponenty");
    EXPECT_EQ(Form11->windowTitle(), "Graf");
    EXPECT_TRUE(Form12->windowTitle().isEmpty());
    EXPECT_EQ(Form13->windowTitle(), "Tisk");
    EXPECT_EQ(Form14->windowTitle(), "Nápověda");
    EXPECT_EQ(Form15->windowTitle(), "Výsledky");
    EXPECT_EQ(Form13->size(), QSize(253, 246));
    EXPECT_EQ(Form14->size(), QSize(312, 582));
    QStringList captions;
    // findChildren follows the order of the child list, so the comparison below pins the order of
    // the radio buttons as well as their captions.
    for (auto* r : Form13->findChildren<TRadioButton*>()) {
        captions << r->text();
        EXPECT_FALSE(r->Checked());
    }
    EXPECT_EQ(captions,
              (QStringList{"Vstupní hodnoty", "Výsledky", "Vstupní hodnoty a výsledky", "Vše"}));
    EXPECT_EQ(Form13->Label1->Caption(), "Vyberte údaje pro tisk:");
    EXPECT_EQ(Form13->Button1->text(), "Tisk");
    EXPECT_TRUE(Form14->findChildren<QWidget*>().isEmpty());
}

TEST_F(AppTest, StepsBackAndForthWithTheNavigationButtons) {
    user::Click(Form1->ButtonNext);
    EXPECT_EQ(WizardStep, 1);
    EXPECT_EQ(ShownPage(), 1);
    ExpectButtons({{"ButtonPrev", true}, {"ButtonNext", true}});
    user::Click(Form1->ButtonPrev);
    EXPECT_EQ(WizardStep, 0);
    EXPECT_EQ(ShownPage(), 0);
    ExpectButtons({{"ButtonPrev", false}, {"ButtonNext", true}});
    // Jumps to the last page without clicking through the pages between, which would bring their
    // input checks and calculation into this test.
    WizardStep = 5;
    ShowWizardPage();
    ExpectButtons({{"ButtonPrev", true}, {"ButtonNext", false}});
    // Page geometry is relative to its parent, so it is compared with the inner rectangle of
    // Panel1 and not with the panel's place in the window.
    EXPECT_EQ(WizardPages[5]->geometry(), Form1->Panel1->contentsRect());
    user::Click(Form1->ButtonPrev);
    EXPECT_EQ(WizardStep, 4);
    ExpectButtons({{"ButtonNext", true}});
}

TEST_F(AppTest, NewDesignAsksFirstAndNoChangesNothing) {
    // The button is disabled after a start, so it is enabled by hand for the click to take effect.
    Form1->Button1->setEnabled(true);
    WizardStep = 3;
    ShowWizardPage();
    Form1->Frame11->StarButton->SetChecked(true);
    dialogs->questionAnswers = {false};
    user::Click(Form1->Button1);
    const auto asked = dialogs->Of("question");
    // Stops the test here if no question was asked, because the next lines read the first entry.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, "Dotaz");
    EXPECT_EQ(asked[0].text,
              "Opravdu chcete začít s novým návrhem? Všechny zadané údaje budou ztraceny.");
    EXPECT_EQ(WizardStep, 3);
    EXPECT_TRUE(Form1->Frame11->StarButton->Checked());
}

TEST_F(AppTest, NewDesignAnsweredYesShowsPageZeroAndResets) {
    // These three start disabled. Enabling them first lets the last check show that a new design
    // leaves them enabled instead of going back to the start-up states.
    for (auto* b : {Form1->Button1, Form1->Button3, Form1->Button4})
        b->setEnabled(true);
    WizardStep = 5;
    ShowWizardPage();
    Form1->Frame11->HorizontalButton->SetChecked(true);
    BranchCount = 4;
    dialogs->questionAnswers = {true};
    user::Click(Form1->Button1);
    EXPECT_EQ(WizardStep, 0);
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_TRUE(Form1->Frame11->VerticalButton->Checked());
    EXPECT_EQ(BranchCount, 0);
    ExpectButtons({{"ButtonPrev", false},
                   {"ButtonNext", true},
                   {"Button1", true},
                   {"Button3", true},
                   {"Button4", true}});
}

TEST_F(AppTest, TopologyPicturesSelectTheirButtonAndStayOnThePage) {
    TFrame1* page = Form1->Frame11;
    // Image4 stands twice in a row to show that clicking the chosen picture again keeps it chosen.
    // Image1 comes last because its button is already checked after a start, so a click on it
    // first would prove nothing.
    const std::pair<TImage*, TRadioButton*> pairs[] = {
        {page->Image2, page->HorizontalButton}, {page->Image3, page->Vertical2Button},
        {page->Image4, page->StarButton},       {page->Image4, page->StarButton},
        {page->Image1, page->VerticalButton},
    };
    for (auto [image, button] : pairs) {
        user::Click(image);
        EXPECT_TRUE(button->Checked()) << button->objectName().toStdString();
        int checked = 0;
        // Each checked button adds 1, so a sum of 1 means the choices exclude one another.
        for (auto* b : {page->VerticalButton, page->HorizontalButton, page->Vertical2Button,
                        page->StarButton})
            checked += b->Checked();
        EXPECT_EQ(checked, 1);
        EXPECT_EQ(WizardStep, 0);
    }
}

TEST_F(AppTest, TopologyPageLayout) {
    TFrame1* page = Form1->Frame11;
    struct Item {
        QWidget* w;
        QRect geometry;
    };
    const Item items[] = {
        {page->Image1, {120, 64, 241, 161}},          {page->Image2, {120, 304, 241, 161}},
        {page->Image3, {568, 64, 241, 161}},          {page->Image4, {608, 272, 161, 193}},
        {page->VerticalButton, {120, 240, 145, 17}},  {page->HorizontalButton, {120, 480, 113, 17}},
        {page->Vertical2Button, {568, 240, 137, 17}}, {page->StarButton, {608, 480, 113, 17}},
    };
    for (const Item& i : items)
        EXPECT_EQ(i.w->geometry(), i.geometry) << i.w->objectName().toStdString();
    // These are the sizes of the loaded pictures, which differ from the widgets that show them:
    // Image1 is 241 by 161 on the page but holds a picture of 244 by 165.
    const QSize sizes[] = {{244, 165}, {235, 154}, {244, 165}, {156, 190}};
    TImage* images[] = {page->Image1, page->Image2, page->Image3, page->Image4};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(images[i]->Picture().size(), sizes[i]);
    EXPECT_EQ(page->Label1->Caption(), "Vyberte topologii rozvodu:");
    EXPECT_EQ(page->Label1->font().family(), "Times New Roman");
    EXPECT_EQ(page->VerticalButton->text(), "Vertikální s odbočovači");
    EXPECT_EQ(page->HorizontalButton->text(), "Horizontální");
    EXPECT_EQ(page->Vertical2Button->text(), "Vertikální s rozbočovači");
    EXPECT_EQ(page->StarButton->text(), "Hvězdicový rozvod");
}

TEST_F(AppTest, KonecClosesTheMainWindowWithoutAsking) {
    user::Click(Form1->Button10);
    EXPECT_TRUE(Form1->isHidden());
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(AppTest, StartUpGuardShowsTheFailureAndExitsWithAnError) {
    EXPECT_EQ(RunStartupGuarded([] { return 0; }), 0);
    // The lambda needs its explicit int return type, because a body that only throws would be
    // deduced as returning void.
    EXPECT_EQ(RunStartupGuarded([]() -> int { throw Exception("Chyba"); }), 1);
    EXPECT_EQ(RunStartupGuarded([]() -> int { throw 42; }), 1);
    const auto shown = dialogs->Of("exception");
    // Three runs leave two dialogs, since the successful one shows nothing. The text of an
    // Exception gains a full stop, while a thrown int has no message and gives an empty text.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Chyba.");
    EXPECT_EQ(shown[1].text, "");
}

}  // namespace
