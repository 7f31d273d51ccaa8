// The catalogue buttons and the numeric key filter of pages 3 and 4.
#include "AppFixture.h"

#include "catalogue/CatalogueState.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"

#include <functional>

using namespace vcl;

namespace {

// Short ways to the frames of pages 3 and 4. The helpers below build on them to bring a group of
// controls on screen and hand back its frame.
TFrame4* Channels() { return Form1->Frame41; }
TFrame5* Amplifiers() { return Form1->Frame51; }

// Channel frame n on screen with its converter and preamplifier groups.
TFrameKanal* ShowChannelGroups(int n) {
    // n runs from 1 to 10 and maps to index n - 1 in both the combo box and the frame array.
    ShowPage(3);
    user::Choose(Channels()->ComboBox3, n - 1);
    TFrameKanal* f = Channels()->FrameKanal[n - 1];
    // One test shows the same frame several times, so the boxes are given a wanted state; a plain
    // click would untick them on the second visit.
    user::Tick(f->CheckBox1, true);
    user::Tick(f->CheckBox2, true);
    return f;
}

TFrameVKV* ShowFmPreamplifier() {
    ShowPage(3);
    user::Choose(Channels()->ComboBox3, 10);
    user::Tick(Channels()->FrameVKV1->CheckBox1, true);
    return Channels()->FrameVKV1;
}

// Page 4 with the FM amplifier group, which needs an FM band on page 3.
TFrame5* ShowAmplifiers() {
    Channels()->FrameVKV1->VKVUrovenText->SetText("60");
    ShowPage(4);
    // RB1 may already be checked, so RB2 is clicked first to make the return to RB1 lay the page
    // out again with the FM group.
    user::Click(Amplifiers()->RB2);
    user::Click(Amplifiers()->RB1);
    return Amplifiers();
}

// A row holds a function and not the button itself, so a page is brought up only when its row is
// run, just before the click.
struct CatalogueCase {
    std::string where;
    std::function<TButton*()> show;  // brings the button on screen
    bool save;
    int category;  // of a save button
    int target;
};

// Targets carry on from page 2's 1 to 6. The amplifiers take 7 and 8, channel frame n takes 7 + 2n
// for its converter and 8 + 2n for its preamplifier (9 and 10 for frame 1, 27 and 28 for frame
// 10), and the FM preamplifier takes 29. No two field groups share a number.
std::vector<CatalogueCase> CatalogueCases() {
    std::vector<CatalogueCase> cases;
    for (int n = 1; n <= 10; ++n) {
        const std::string frame = "frame " + std::to_string(n);
        // n is captured by value because the function runs long after this loop has ended. The
        // category 0 in insert rows is a filler that the test does not read.
        cases.push_back({frame + " converter insert",
                         [n] { return ShowChannelGroups(n)->SpeedButton1; }, false, 0, 7 + 2 * n});
        cases.push_back({frame + " converter save",
                         [n] { return ShowChannelGroups(n)->SpeedButton5; }, true, 6, 7 + 2 * n});
        cases.push_back({frame + " preamplifier insert",
                         [n] { return ShowChannelGroups(n)->SpeedButton2; }, false, 0, 8 + 2 * n});
        cases.push_back({frame + " preamplifier save",
                         [n] { return ShowChannelGroups(n)->SpeedButton3; }, true, 4, 8 + 2 * n});
    }
    cases.push_back({"FM preamplifier insert", [] { return ShowFmPreamplifier()->SpeedButton2; },
                     false, 0, 29});
    cases.push_back(
        {"FM preamplifier save", [] { return ShowFmPreamplifier()->SpeedButton3; }, true, 4, 29});
    cases.push_back(
        {"TV amplifier insert", [] { return ShowAmplifiers()->SpeedButton1; }, false, 0, 7});
    cases.push_back(
        {"TV amplifier save", [] { return ShowAmplifiers()->SpeedButton5; }, true, 5, 7});
    cases.push_back(
        {"FM amplifier insert", [] { return ShowAmplifiers()->SpeedButton10; }, false, 0, 8});
    cases.push_back(
        {"FM amplifier save", [] { return ShowAmplifiers()->SpeedButton11; }, true, 5, 8});
    return cases;
}

TEST_F(AppTest, CatalogueButtonsOpenTheCatalogueForTheirFieldGroup) {
    for (const CatalogueCase& c : CatalogueCases()) {
        SCOPED_TRACE(c.where);
        TButton* button = c.show();
        // Starts from the opposite of the expected mode, so a button that leaves the mode alone
        // fails.
        CatalogueInsertMode = c.save ? 1 : 0;
        CatalogueSaveFromWizard = 0;
        CatalogueCategory = -1;
        CatalogueTarget = -1;
        // Dialogs pile up over the rows, so the count is taken after the page is shown and before
        // the click; new entries start at this index.
        const std::size_t shownBefore = dialogs->Of("modal").size();
        user::Click(button);
        EXPECT_EQ(CatalogueTarget, c.target);
        EXPECT_EQ(CatalogueInsertMode, c.save ? 0 : 1);
        // A save opening shows the editor at once, which takes the flag; an insert
        // opening shows the target's category.
        EXPECT_EQ(CatalogueSaveFromWizard, 0);
        // A save must set the category in its row; for an insert it is derived from the target.
        EXPECT_EQ(CatalogueCategory, c.save ? c.category : TargetCategory(c.target));
        const auto modal = dialogs->Of("modal");
        // Guards the indexing below: one new dialog for an insert, two for a save, with Form12
        // last.
        ASSERT_EQ(modal.size(), shownBefore + (c.save ? 2 : 1));
        EXPECT_EQ(modal[shownBefore].text, "Form10");
        if (c.save) {
            EXPECT_EQ(modal.back().text, "Form12");
        }
    }
}

// Every edit below root gets a text; after the click exactly `cleared` are empty.
void ExpectClearEmpties(const ScriptedDialogs& dialogs, QWidget* root, TButton* button,
                        const std::vector<TEdit*>& cleared, const std::string& where) {
    // Only the difference matters, because earlier rows and tests of other groups have left their
    // dialogs in the list.
    const std::size_t modalsBefore = dialogs.Of("modal").size();
    SCOPED_TRACE(where);
    // The search goes down through nested frames. With page 3 as root it covers all channel frames
    // and the FM frame, so a button that empties the same field in another frame is caught.
    const auto edits = root->findChildren<TEdit*>();
    for (TEdit* e : edits)
        e->SetText("7");
    // 99 lies outside the targets 1 to 29, so any write by the clear button shows.
    CatalogueTarget = 99;
    user::Click(button);
    for (TEdit* e : edits) {
        const bool shouldBeEmpty = std::find(cleared.begin(), cleared.end(), e) != cleared.end();
        EXPECT_EQ(e->Text().isEmpty(), shouldBeEmpty) << e->objectName().toStdString();
    }
    EXPECT_EQ(CatalogueTarget, 99);
    EXPECT_EQ(dialogs.Of("modal").size(), modalsBefore);
}

TEST_F(AppTest, ClearButtonsEmptyExactlyTheirGroupsCatalogueFields) {
    for (int n : {1, 9, 10}) {
        TFrameKanal* f = ShowChannelGroups(n);
        const std::string frame = "frame " + std::to_string(n);
        ExpectClearEmpties(*dialogs, Channels(), f->SpeedButton6,
                           {f->KanalKonverzeZesileniText, f->KanalKonverzeMaxUrovenText},
                           frame + " converter");
        ExpectClearEmpties(*dialogs, Channels(), f->SpeedButton4,
                           {f->KanalPredzesilovacZesileniText, f->KanalPredzesilovacSumCisloText},
                           frame + " preamplifier");
    }
    TFrameVKV* fm = ShowFmPreamplifier();
    ExpectClearEmpties(*dialogs, Channels(), fm->SpeedButton4,
                       {fm->VKVPredzesilovacZesileniText, fm->VKVPredzesilovacSumCisloText},
                       "FM preamplifier");
    // The root changes to page 4 here. Both amplifiers' edits lie below it, so each button is also
    // checked against the other amplifier's fields.
    TFrame5* a = ShowAmplifiers();
    ExpectClearEmpties(*dialogs, a, a->SpeedButton4,
                       {a->ZesileniText, a->SumoveCisloText, a->MaxUrovenText, a->RegulaceText},
                       "TV amplifier");
    ExpectClearEmpties(
        *dialogs, a, a->SpeedButton12,
        {a->ZesileniVKVText, a->SumoveCisloVKVText, a->MaxUrovenVKVText, a->RegulaceVKVText},
        "FM amplifier");
}

// Gathers the edits that must filter keys from each frame's Edits(), leaving out Edit2, the
// converter noise figure, which accepts any character.
std::vector<TEdit*> FilteredEdits() {
    std::vector<TEdit*> edits;
    for (TFrameKanal* f : Channels()->FrameKanal)
        for (TEdit* e : f->Edits())
            if (e != f->Edit2)
                edits.push_back(e);
    for (TEdit* e : Channels()->FrameVKV1->Edits())
        edits.push_back(e);
    for (TEdit* e : Amplifiers()->Edits())
        edits.push_back(e);
    return edits;
}

// Keys typed into a field: text as typed, then a backspace.
void TypeWithBackspace(TEdit* edit) {
    // The filter drops the point, the letter, the minus and the return, leaving "474,5"; the
    // backspace then gives "474,". Without the filter only the return adds nothing, so "47.4a,5-"
    // becomes "47.4a,5". Both results assume the field was empty before.
    user::Type(edit, "47.4a,5-\r");
    user::Key(edit, Qt::Key_Backspace, "\x08");
}

TEST_F(AppTest, NumericFieldsLetOnlyDigitsCommaAndBackspaceThrough) {
    const auto edits = FilteredEdits();
    // 15 in each channel frame, 4 in the FM frame, 9 on the amplifier page.
    EXPECT_EQ(edits.size(), 10u * 15 + 4 + 9);
    for (TEdit* edit : edits) {
        TypeWithBackspace(edit);
        EXPECT_EQ(edit->Text(), "474,") << edit->objectName().toStdString();
    }
}

TEST_F(AppTest, ConverterNoiseFigureTakesEveryCharacter) {
    for (TFrameKanal* f : Channels()->FrameKanal) {
        TypeWithBackspace(f->Edit2);
        EXPECT_EQ(f->Edit2->Text(), "47.4a,5") << f->objectName().toStdString();
    }
}

// Compares the edits really present on the pages with the list from FilteredEdits. A new edit
// missing from its frame's Edits() fails unless it is named Edit2.
TEST_F(AppTest, EveryEditOfThePagesIsAccountedFor) {
    // No edit is left out of the filter by accident: the only unfiltered ones are
    // the converters' noise figures.
    const auto filtered = FilteredEdits();
    for (QWidget* root : {static_cast<QWidget*>(Channels()), static_cast<QWidget*>(Amplifiers())})
        for (TEdit* e : root->findChildren<TEdit*>()) {
            const bool isFiltered =
                std::find(filtered.begin(), filtered.end(), e) != filtered.end();
            // Works both ways: an Edit2 that is in the list fails just as another edit that is
            // not.
            EXPECT_EQ(isFiltered, e->objectName() != "Edit2") << e->objectName().toStdString();
            EXPECT_EQ(e->size(), QSize(121, 21)) << e->objectName().toStdString();
        }
}

}  // namespace
