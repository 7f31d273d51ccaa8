// Page 2: cables, outlets, splitters and distances, driven as a user does.
#include "AppFixture.h"

#include "catalogue/CatalogueState.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Frame3.h"

#include <algorithm>
#include <vector>

using vcl::IsShown;

namespace {

// Fixture for driving page 2 through Form1's own frames. ShowPage2 stands in for the step that
// leaves page 1: it sets the branch count there, moves the wizard to step 2 and fills the branch
// list. ShownOutletDistances then reads back which branch distance fields are on screen. A test
// that skips ShowPage2 finds the branch list empty.
class Page2Test : public AppTest {
protected:
    TFrame3* page() const { return Form1->Frame31; }

    // Page 2 as the step that leaves page 1 lays it out for n branches.
    void ShowPage2(int branches) {
        // The branch count lives in page 1's combo box, not on page 2, so it has to be set up
        // there before page 2 is laid out.
        TFrame2* p1 = Form1->Frame21;
        p1->PocetVetviCB->ClearItems();
        for (int i = 1; i <= 25; ++i)
            p1->PocetVetviCB->AddItem(QString::number(i));
        // Item i sits at index i - 1, so 3 branches select index 2, the item "3". The argument
        // must lie between 1 and 25, the items just added.
        p1->PocetVetviCB->SetItemIndex(branches - 1);
        // ShowWizardPage takes no argument, so the step has to be in WizardStep before the call.
        WizardStep = 2;
        ShowWizardPage();
        // With a single branch there is nothing to choose, so the list is left as it was and no
        // distance field is asked for.
        if (branches >= 2) {
            page()->VyberVetveCB->ClearItems();
            for (int i = 1; i <= branches; ++i)
                page()->VyberVetveCB->AddItem(QString::number(i));
            // The choice must be made before the next call, which takes no argument and depends on
            // the selected branch.
            page()->VyberVetveCB->SetItemIndex(0);
            ShowFirstOutletDistanceField();
        }
    }
    // Gives 1-based branch numbers in ascending order: field [0] alone on screen yields {1}.
    // Returning the whole list, not just the first hit, makes a test fail when a second field is
    // shown along with the right one.
    std::vector<int> ShownOutletDistances() const {
        std::vector<int> shown;
        for (int b = 0; b < 10; ++b)
            if (IsShown(page()->VzdalenostodRkUZText[b]))
                shown.push_back(b + 1);
        return shown;
    }
};

// Compares the page with tables of expected titles, places and visibility. It does not call
// ShowPage2, because that would fill the branch list and bring up a distance field.
TEST_F(Page2Test, StartsAsTheFormDefinesIt) {
    TFrame3* p = page();
    struct Group {
        vcl::TGroupBox* box;
        QString title;
        QRect rect;
    };
    // Rectangles are x, y, width, height. The left boxes stack with a gap of 7 pixels (16 + 177 =
    // 193, the next starts at 200), and GroupBox4 ends level with the last of them: 16 + 505 = 424
    // + 97 = 521. Changing one height therefore shifts other rows too.
    const Group groups[] = {
        {p->Ramec1, "Vzdálenosti", {16, 16, 569, 177}},
        {p->Ramec2, "Kabely", {16, 200, 569, 97}},
        {p->Ramec3, "Zásuvky", {16, 304, 569, 113}},
        {p->Ramec4, "Rozbočovač", {16, 424, 569, 97}},
        {p->GroupBox4, "", {592, 16, 377, 505}},
    };
    for (const Group& g : groups) {
        EXPECT_EQ(g.box->title(), g.title);
        EXPECT_EQ(g.box->geometry(), g.rect) << g.title.toStdString();
    }
    struct Edit {
        vcl::TEdit* edit;
        QPoint pos;
        int width;
        bool shown;
    };
    // Positions are relative to each edit's parent widget, not to the page. Kabel2Text is the one
    // hidden entry, because it depends on CheckBox1, which starts unchecked.
    const Edit edits[] = {
        {p->VzdalenostodHSkRText, {24, 56}, 121, true},
        {p->VzdalenostodRkRText, {280, 56}, 121, true},
        {p->Kabel1Text, {24, 40}, 73, true},
        {p->Kabel2Text, {384, 40}, 73, false},
        {p->KoncovaUtlumText, {24, 72}, 73, true},
        {p->PrubeznaPruchoziText, {208, 72}, 73, true},
        {p->PrubeznaVazebniText, {408, 72}, 73, true},
        {p->Param1Text, {24, 64}, 73, true},
        {p->Param2aText, {312, 64}, 73, true},
        {p->Param2bText, {440, 64}, 73, true},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.edit->objectName().toStdString());
        EXPECT_EQ(e.edit->pos(), e.pos);
        EXPECT_EQ(e.edit->width(), e.width);
        EXPECT_EQ(IsShown(e.edit), e.shown);
        EXPECT_TRUE(e.edit->Text().isEmpty());
    }
    // The ten branch fields share one rectangle, so two visible at once would cover each other.
    // Names count from 1 while the array counts from 0: index 9 is VzdalenostodRkUZ10Text.
    for (int b = 0; b < 10; ++b) {
        EXPECT_EQ(p->VzdalenostodRkUZText[b]->objectName(),
                  QString("VzdalenostodRkUZ%1Text").arg(b + 1));
        EXPECT_EQ(p->VzdalenostodRkUZText[b]->geometry(), QRect(216, 136, 121, 21));
        EXPECT_FALSE(IsShown(p->VzdalenostodRkUZText[b]));
    }
    struct Caption {
        vcl::TLabel* label;
        QString text;
        QPoint pos;
    };
    // Texts must match to the letter, accents and colons included. Popis3a at y 40 stands 16
    // pixels above its edit VzdalenostodHSkRText at y 56, so moving such a pair means changing
    // both tables.
    const Caption captions[] = {
        {p->Popis3a, "Vzdálenost od hlavní stanice k rozbočovači:", {24, 40}},
        {p->Popis3c, "Vzdálenost mezi rozbočovači:", {280, 40}},
        {p->Popis3e, "Vzdálenost od rozbočovače k nejbližší zásuvce:", {24, 96}},
        {p->Popis3f, "Větev:", {24, 120}},
        {p->Popis3g, "Vzdálenost:", {216, 120}},
        {p->Label1, "Kabel", {24, 24}},
        {p->Label2, "Kabel:", {384, 24}},
        {p->PopisKoncova1, "Koncová zásuvka:", {24, 24}},
        {p->PopisKoncova2, "Útlum:", {24, 56}},
        {p->PruchoziPopis5, "Průběžná zásuvka:", {208, 24}},
        {p->PruchoziPopis1, "Průchozí útlum:", {208, 56}},
        {p->PruchoziPopis3, "Vazební útlum:", {408, 56}},
        {p->Popis1, "Dvojnásobný rozbočovač:", {24, 24}},
        {p->Popis1a, "Útlum:", {24, 48}},
        {p->Popis2, "Trojnásobný rozbočovač:", {312, 24}},
        {p->Popis2aa, "Útlum:", {312, 48}},
        {p->Popis2ba, "Odbočovací útlum:", {440, 48}},
    };
    for (const Caption& c : captions) {
        EXPECT_EQ(c.label->Caption(), c.text);
        EXPECT_EQ(c.label->pos(), c.pos) << c.text.toStdString();
    }
    for (vcl::TLabel* unit : {p->Label20, p->Label21})
        EXPECT_EQ(unit->Caption(), "[dB/100m, při 200 MHz]");
    EXPECT_EQ(p->CheckBox1->text(), "Odlišný kabel od antény k HS");
    EXPECT_EQ(p->CheckBox1->geometry().topLeft(), QPoint(208, 40));
    EXPECT_EQ(p->CheckBox1->width(), 169);
    EXPECT_FALSE(p->CheckBox1->Checked());
    EXPECT_EQ(p->VyberVetveCB->geometry().topLeft(), QPoint(24, 136));
    EXPECT_EQ(p->VyberVetveCB->Count(), 0);
    struct Button {
        vcl::TButton* button;
        QPoint pos;
        bool shown;
    };
    // SpeedButton4 to SpeedButton6 start hidden together with Kabel2Text. Neighbours 24 pixels
    // apart, such as x 120 and 144, leave one free pixel between buttons 23 wide.
    const Button buttons[] = {
        {p->SpeedButton1, {120, 40}, true},         {p->SpeedButton2, {144, 40}, true},
        {p->SpeedButton3, {168, 40}, true},         {p->SpeedButton4, {480, 40}, false},
        {p->SpeedButton5, {504, 40}, false},        {p->SpeedButton6, {528, 40}, false},
        {p->TlacitkoVlozKoncova, {120, 16}, true},  {p->TlacitkoOdstranKoncova, {168, 16}, true},
        {p->TlacitkoVlozPruchozi, {304, 16}, true}, {p->TlacitkoOdstranPruchozi, {352, 16}, true},
        {p->TlacitkoVlozParam1, {120, 64}, true},   {p->TlacitkoOdstranParam1, {168, 64}, true},
        {p->TlacitkoVlozParam2, {408, 64}, true},   {p->TlacitkoOdstranParam2, {456, 64}, true},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.button->objectName().toStdString());
        EXPECT_EQ(b.button->geometry(), QRect(b.pos, QSize(23, 22)));
        EXPECT_TRUE(b.button->text().isEmpty());
        EXPECT_EQ(IsShown(b.button), b.shown);
    }
}

// Choose takes a 0-based index, so index 1 must show the field of branch 2 and hide that of branch
// 1. Two fields get different texts, so a value lost or moved to another branch on the way back
// shows up.
TEST_F(Page2Test, TheOutletDistanceFieldFollowsTheChosenBranch) {
    ShowPage2(3);
    EXPECT_EQ(ShownOutletDistances(), std::vector<int>{1});
    user::Type(page()->VzdalenostodRkUZText[0], "12");
    user::Choose(page()->VyberVetveCB, 1);
    EXPECT_EQ(ShownOutletDistances(), std::vector<int>{2});
    user::Type(page()->VzdalenostodRkUZText[1], "7,5");
    user::Choose(page()->VyberVetveCB, 2);
    EXPECT_EQ(ShownOutletDistances(), std::vector<int>{3});
    user::Choose(page()->VyberVetveCB, 0);
    EXPECT_EQ(ShownOutletDistances(), std::vector<int>{1});
    EXPECT_EQ(page()->VzdalenostodRkUZText[0]->Text(), "12");
    EXPECT_EQ(page()->VzdalenostodRkUZText[1]->Text(), "7,5");
}

// Tries three reasons for showing no field one at a time. Each step first undoes the previous
// reason, so an empty result can only come from the one under test.
TEST_F(Page2Test, NoOutletDistanceFieldForOneBranchTheStarOrNoChoice) {
    ShowPage2(4);
    // Back to one branch: the list keeps its items, but no branch distance is shown.
    Form1->Frame21->PocetVetviCB->SetItemIndex(0);
    ShowFirstOutletDistanceField();
    EXPECT_TRUE(ShownOutletDistances().empty());

    // Index 3 brings back four branches, which leaves the missing choice (-1) as the sole reason.
    Form1->Frame21->PocetVetviCB->SetItemIndex(3);
    page()->VyberVetveCB->SetItemIndex(-1);
    ShowFirstOutletDistanceField();
    EXPECT_TRUE(ShownOutletDistances().empty());

    // The branch count is still four and index 2 is a valid choice, so only the star layout can
    // hide the field now.
    Form1->Frame11->StarButton->SetChecked(true);
    page()->VyberVetveCB->SetItemIndex(2);
    ShowFirstOutletDistanceField();
    EXPECT_TRUE(ShownOutletDistances().empty());
}

TEST_F(Page2Test, TheAntennaCableFieldFollowsItsCheckBoxAndKeepsItsText) {
    ShowPage2(2);
    TFrame3* p = page();
    // The caption, edit, labels and three catalogue buttons have to appear and vanish as one set.
    // Holding them as QWidget pointers lets one loop check the different control types.
    const std::vector<QWidget*> antenna = {p->Label2,      p->Kabel2Text,   p->Label8,
                                           p->Label21,     p->SpeedButton4, p->SpeedButton5,
                                           p->SpeedButton6};
    user::Click(p->CheckBox1);
    for (QWidget* w : antenna)
        EXPECT_TRUE(IsShown(w)) << w->objectName().toStdString();
    // The text goes in while the field is visible, then is compared once hidden and once shown
    // again, so neither change may clear it.
    user::Type(p->Kabel2Text, "18,5");
    user::Click(p->CheckBox1);
    for (QWidget* w : antenna)
        EXPECT_FALSE(IsShown(w)) << w->objectName().toStdString();
    EXPECT_EQ(p->Kabel2Text->Text(), "18,5");
    user::Click(p->CheckBox1);
    EXPECT_TRUE(IsShown(p->Kabel2Text));
    EXPECT_EQ(p->Kabel2Text->Text(), "18,5");
}

TEST_F(Page2Test, CatalogueButtonsSetTheCatalogueStateAndOpenIt) {
    ShowPage2(3);
    TFrame3* p = page();
    user::Click(p->CheckBox1);  // shows the antenna cable's buttons
    // Each row is either an insert (1, 0) or a save (0, 1). The saveFromWizard column is not
    // compared with the global; it decides how many dialogs the click must open.
    struct Case {
        vcl::TButton* button;
        int insertMode;
        int saveFromWizard;
        int target;
        int category;
    };
    // An insert opening shows the target's category; a save button sets it itself.
    const Case cases[] = {
        {p->SpeedButton1, 1, 0, 1, ccCable},          {p->SpeedButton2, 0, 1, 1, ccCable},
        {p->SpeedButton4, 1, 0, 2, ccCable},          {p->SpeedButton5, 0, 1, 2, ccCable},
        {p->TlacitkoVlozKoncova, 1, 0, 3, ccOutlet},  {p->TlacitkoUlozKoncova, 0, 1, 3, ccOutlet},
        {p->TlacitkoVlozPruchozi, 1, 0, 4, ccOutlet}, {p->TlacitkoUlozPruchozi, 0, 1, 4, ccOutlet},
        {p->TlacitkoVlozParam1, 1, 0, 5, ccSplitter}, {p->TlacitkoUlozParam1, 0, 1, 5, ccSplitter},
        {p->TlacitkoVlozParam2, 1, 0, 6, ccSplitter}, {p->TlacitkoUlozParam2, 0, 1, 6, ccSplitter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        // The mode 7 and target 0 occur in no row, so the checks below pass only if the click
        // itself wrote the values.
        CatalogueInsertMode = 7;
        CatalogueSaveFromWizard = 0;
        CatalogueCategory = 9;
        CatalogueTarget = 0;
        // Forgetting earlier dialogs makes the modal list hold just those opened by this click.
        dialogs->shown.clear();
        user::Click(c.button);
        EXPECT_EQ(CatalogueInsertMode, c.insertMode);
        EXPECT_EQ(CatalogueTarget, c.target);
        EXPECT_EQ(CatalogueCategory, c.category);
        // A save opening shows the editor at once, which takes the flag.
        EXPECT_EQ(CatalogueSaveFromWizard, 0);
        const auto modal = dialogs->Of("modal");
        // An insert opens Form10 alone; a save opens Form10 and then Form12. This is an ASSERT
        // because the lines below index into the list, so a wrong count ends the test at once.
        ASSERT_EQ(modal.size(), c.saveFromWizard ? 2u : 1u);
        EXPECT_EQ(modal[0].text, "Form10");
        if (c.saveFromWizard) {
            EXPECT_EQ(modal[1].text, "Form12");
        }
    }
}

TEST_F(Page2Test, ClearButtonsEmptyExactlyTheirFieldsInOrder) {
    ShowPage2(3);
    TFrame3* p = page();
    // SpeedButton6 and Kabel2Text are hidden until this box is ticked.
    user::Click(p->CheckBox1);
    // The last two, the distance fields, belong to no clear button in the table and must keep
    // their text through every click.
    const std::vector<vcl::TEdit*> all = {p->Kabel1Text,           p->Kabel2Text,
                                          p->KoncovaUtlumText,     p->PrubeznaPruchoziText,
                                          p->PrubeznaVazebniText,  p->Param1Text,
                                          p->Param2aText,          p->Param2bText,
                                          p->VzdalenostodHSkRText, p->VzdalenostodRkRText};
    std::vector<QString> emptied;
    // Records the name of each field at the moment it becomes empty, which gives the order of
    // clearing that the final texts alone cannot show.
    for (vcl::TEdit* e : all)
        QObject::connect(e, &QLineEdit::textChanged, e, [&emptied, e](const QString& t) {
            if (t.isEmpty())
                emptied.push_back(e->objectName());
        });
    struct Case {
        vcl::TButton* button;
        std::vector<QString> fields;
    };
    const Case cases[] = {
        {p->SpeedButton3, {"Kabel1Text"}},
        {p->SpeedButton6, {"Kabel2Text"}},
        {p->TlacitkoOdstranKoncova, {"KoncovaUtlumText"}},
        {p->TlacitkoOdstranPruchozi, {"PrubeznaPruchoziText", "PrubeznaVazebniText"}},
        {p->TlacitkoOdstranParam1, {"Param1Text"}},
        {p->TlacitkoOdstranParam2, {"Param2aText", "Param2bText"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        // textChanged fires only on a real change, so every field needs a text before each click
        // or its clearing would go unrecorded.
        for (vcl::TEdit* e : all)
            e->SetText("5");
        emptied.clear();
        // 42 is no target used on this page; finding it unchanged afterwards shows that clearing
        // leaves the catalogue state alone.
        CatalogueTarget = 42;
        dialogs->shown.clear();
        user::Click(c.button);
        EXPECT_EQ(emptied, c.fields);
        // The recorded list proves the order, while this loop proves the end state, including that
        // the other groups' fields still hold "5".
        for (vcl::TEdit* e : all) {
            const bool cleared =
                std::find(c.fields.begin(), c.fields.end(), e->objectName()) != c.fields.end();
            EXPECT_EQ(e->Text().isEmpty(), cleared) << e->objectName().toStdString();
        }
        EXPECT_EQ(CatalogueTarget, 42);
        EXPECT_TRUE(dialogs->shown.empty());
    }
}

}  // namespace
