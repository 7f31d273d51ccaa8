// The component editor: its layouts, the records it builds, a save from the
// wizard's fields, an edit after a sort, and its key filters.
#include "CatalogueFixture.h"

#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "pages/FrameKanal.h"

namespace {

using cat::Editor;
using cat::Window;

// One category's expected look of the editor. Edit3 and Edit4 have no code in shown because the
// test requires both to be visible for every case. typePlace is compared only where types has
// entries, so the cases without a type list leave it at its default.
struct LayoutCase {
    int category;
    QStringList captions;  // Label3 .. Label12, empty for a hidden one
    QStringList shown;     // Edit5, Edit6, Edit7, ComboBox1 shown: "5", "6", "7", "C"
    QStringList types;
    QPoint typePlace;
};

// Reads a hidden label as "-", which keeps it apart from a label that is shown with no text. In
// category 1, Label10 is shown and empty, so it reads "", while Label11 is hidden and reads "-".
QString Caption(vcl::TLabel* l) { return vcl::IsShown(l) ? l->Caption() : QString("-"); }

// All cases run in one browsing session, so whatever one layout sets and the next does not undo
// shows up as a difference. After category 5 has filled the type list with four entries, category
// 6 must find it empty and hidden, with Edit6 and Edit7 hidden again too.
TEST_F(CatalogueTest, TheEditorLaysItselfOutForTheCategoryOfTheView) {
    const LayoutCase cases[] = {
        {1, {"Útlum:", "Poznámka:", "-", "-", "-", "-", "[dB]", "", "-", "-"}, {}, {}, {}},
        {2,
         {" Průchozí útlum:", " Vazební útlum:", "Poznámka:", "Typ:", "-", "-", "[dB]", "[dB]", "",
          "-"},
         {"5", "C"},
         {"Dvojnásobný", "Trojnásobný", "Odbočovač"},
         {232, 144}},
        {3,
         {"Průchozí útlum:", "Vazební útlum:", "Poznámka:", "Typ zásuvky:", "-", "-", "[dB]",
          "[dB]", "", "-"},
         {"5", "C"},
         {"Průchozí", "Koncová"},
         {232, 144}},
        {4,
         {"Zesílení:", "Šum:", "Poznámka:", "-", "-", "-", "[dB]", "[dB]", "", "-"},
         {"5"},
         {},
         {}},
        {5,
         {"Zesílení:", "Rozsah regulace:", "Šum:", "Max. výst. úroveň:", "Poznámka:",
          "Typ zesilovače:", "[dB]", "[dB]", "[dB]", "[dBuV]"},
         {"5", "6", "7", "C"},
         {"Kanálový-TV", "Kanálový-VKV", "Širokopásmový", "Domovní"},
         {232, 200}},
        {6,
         {"Zesílení:", "Max. výst. úroveň:", "Poznámka:", "-", "-", "-", "[dB]", "[dBuV]", "", "-"},
         {"5"},
         {},
         {}},
        // The splitters' type list comes back to its place after the amplifiers'.
        {2,
         {" Průchozí útlum:", " Vazební útlum:", "Poznámka:", "Typ:", "-", "-", "[dB]", "[dB]", "",
          "-"},
         {"5", "C"},
         {"Dvojnásobný", "Trojnásobný", "Odbočovač"},
         {232, 144}},
    };
    Browse([&] {
        for (const LayoutCase& c : cases) {
            SCOPED_TRACE(c.category);
            user::Click(Window()->CategoryButton(c.category));
            // The checks are handed over before the click on Button9, because that click is what
            // opens the editor they run in.
            InEditor([&] {
                TForm12* e = Editor();
                QStringList captions;
                for (vcl::TLabel* l : {e->Label3, e->Label4, e->Label5, e->Label6, e->Label7,
                                       e->Label8, e->Label9, e->Label10, e->Label11, e->Label12})
                    captions << Caption(l);
                EXPECT_EQ(captions, c.captions);
                QStringList shown;
                if (vcl::IsShown(e->Edit5))
                    shown << "5";
                if (vcl::IsShown(e->Edit6))
                    shown << "6";
                if (vcl::IsShown(e->Edit7))
                    shown << "7";
                if (vcl::IsShown(e->ComboBox1))
                    shown << "C";
                EXPECT_EQ(shown, c.shown);
                EXPECT_TRUE(vcl::IsShown(e->Edit3) && vcl::IsShown(e->Edit4));
                QStringList types;
                for (int i = 0; i < e->ComboBox1->Count(); ++i)
                    types << e->ComboBox1->ItemText(i);
                EXPECT_EQ(types, c.types);
                // An editor opened for a new record has no type chosen, even where the list has
                // entries.
                EXPECT_EQ(e->ComboBox1->ItemIndex(), -1);
                if (!c.types.isEmpty()) {
                    EXPECT_EQ(e->ComboBox1->pos(), c.typePlace);
                }
                EXPECT_EQ(e->size(), QSize(428, 289));
                EXPECT_EQ(e->windowTitle(), "");
            });
            user::Click(Window()->Button9);
        }
    });
}

// What goes into the editor and the bytes that must come out. The record has nine fields, the last
// being the category's tag. Categories with a type list put its text in the third field and move
// the values up by one: in category 2, Edit3's "3,5" lands in the fourth field, while in category
// 1 Edit3's "12,5" lands in the third. Text is stored in Windows-1250, one byte a letter, so the
// "š" of "šum" is written as \x9a.
struct RecordCase {
    int category;
    QStringList edits;  // Edit1 .. Edit7, typed where shown
    int type;           // the type list's entry, -1 for none
    QByteArray record;
};

TEST_F(CatalogueTest, AddStoresTheRecordOfTheCategorysFieldLayout) {
    const RecordCase cases[] = {
        {1,
         {"V", "K1", "12,5", "pozn. A"},
         -1,
         Rec({"V", "K1", "12,5", "pozn. A", {}, {}, {}, {}, "Koax"})},
        {1, {}, -1, Rec({{}, {}, {}, {}, {}, {}, {}, {}, "Koax"})},
        {2,
         {"V", "R", "3,5", "12", "tap"},
         2,
         Rec({"V", "R", "Odbo\xe8ova\xe8", "3,5", "12", "tap", {}, {}, "Rozb"})},
        // No type chosen: the type field stays empty.
        {2,
         {"V", "R", "3,5", "12", "tap"},
         -1,
         Rec({"V", "R", {}, "3,5", "12", "tap", {}, {}, "Rozb"})},
        {3,
         {"V", "Z", "1", "14", "x"},
         1,
         Rec({"V", "Z", "Koncov\xe1", "1", "14", "x", {}, {}, "Zasu"})},
        {3, {}, -1, Rec({{}, {}, {}, {}, {}, {}, {}, {}, "Zasu"})},
        {4,
         {"V", "P", "18", "3", "nízký"},
         -1,
         Rec({"V", "P", "18", "3", "n\xedzk\xfd", {}, {}, {}, "Pred"})},
        {5,
         {"V", "A", "40", "20", "7", "110", "šum"},
         3,
         Rec({"V", "A", "Domovn\xed", "40", "20", "7", "110", "\x9aum", "Zesi"})},
        {5,
         {"V", "A", "40", "20", "7", "110", "n"},
         -1,
         Rec({"V", "A", {}, "40", "20", "7", "110", "n", "Zesi"})},
        {6,
         {"V", "K", "10", "115", "n"},
         -1,
         Rec({"V", "K", "10", "115", "n", {}, {}, {}, "Konv"})},
    };
    // Grows by one record per case and is compared with the whole file each time, so a save must
    // append its record and leave the earlier ones byte for byte as they were.
    QByteArray expected;
    Browse([&] {
        for (const RecordCase& c : cases) {
            SCOPED_TRACE(c.category);
            user::Click(Window()->CategoryButton(c.category));
            InEditor([&] {
                TForm12* e = Editor();
                vcl::TEdit* edits[7] = {e->Edit1, e->Edit2, e->Edit3, e->Edit4,
                                        e->Edit5, e->Edit6, e->Edit7};
                // Fills the edits from Edit1 upwards and stops at the end of the case's list. An
                // empty list leaves all seven blank, and the save still stores a record, holding
                // nothing but the tag.
                for (int i = 0; i < c.edits.size(); ++i)
                    edits[i]->SetText(c.edits[i]);
                if (c.type >= 0)
                    user::Choose(e->ComboBox1, c.type);
                user::Click(e->Button1);
                // Saving hides the editor and clears it, so the next case does not start with this
                // one's text.
                EXPECT_TRUE(e->isHidden());
                EXPECT_EQ(e->Edit1->Text(), "");
            });
            user::Click(Window()->Button9);
            expected += c.record;
            EXPECT_EQ(ReadBase(), expected);
            // The category of the view stays the filter after the save.
            EXPECT_EQ(CatalogueFilter, CategoryTag(c.category));
        }
    });
}

// Cancels the editor from both ways in: an entry begun in the window, and a save opened for the
// wizard. The base starts out filled and is compared as a whole, so a record added, lost or
// rewritten would be noticed.
TEST_F(CatalogueTest, StornoStoresNothing) {
    WriteBase(Fixture("every-category.dat"));
    Browse([&] {
        InEditor([] {
            user::Type(Editor()->Edit1, "X");
            user::Click(Editor()->Button2);
        });
        user::Click(Window()->Button9);
    });
    EXPECT_EQ(ReadBase(), Fixture("every-category.dat"));
    // Also in a save opening; the window then lists the category.
    InCatalogue([] { EXPECT_EQ(cat::Column(1), QStringList({"R2", "R3", "R4"})); });
    // The window's check is set up first because the whole save has run by the time this call
    // returns. The flag must then be back at 0 and the file unchanged.
    CatalogueSave(2, 5);
    EXPECT_EQ(CatalogueSaveFromWizard, 0);
    EXPECT_EQ(ReadBase(), Fixture("every-category.dat"));
}

// Follows a save from the page's fields through the editor and the window to the file. The four
// values all differ, so a mix-up between fields cannot pass: gain 41 goes to Edit3, range 21 to
// Edit4, noise figure 6,5 to Edit5 and maximum level 112 to Edit6. The page gives nothing for
// Edit1, Edit2 or the type, which stay empty until the user fills them.
TEST_F(CatalogueTest, SavingTheTvAmplifierFillsTheEditorFromThePage) {
    WriteBase(Fixture("every-category.dat"));
    TFrame5* p4 = Form1->Frame51;
    p4->ZesileniText->SetText("41");
    p4->SumoveCisloText->SetText("6,5");
    p4->MaxUrovenText->SetText("112");
    p4->RegulaceText->SetText("21");
    InEditor([] {
        TForm12* e = Editor();
        EXPECT_EQ(QStringList({e->Edit1->Text(), e->Edit2->Text(), e->Edit3->Text(),
                               e->Edit4->Text(), e->Edit5->Text(), e->Edit6->Text()}),
                  QStringList({"", "", "41", "21", "6,5", "112"}));
        EXPECT_EQ(e->ComboBox1->ItemIndex(), -1);
        // The save flag is already back at 0 while the editor is still open, before anything is
        // stored.
        EXPECT_EQ(CatalogueSaveFromWizard, 0);
        user::Type(e->Edit1, "Nový");
        user::Choose(e->ComboBox1, 0);
        user::Click(e->Button1);
    });
    InCatalogue([] {
        // The row shows the record's eight text fields without the tag, joined by "|". The empty
        // second and eighth fields keep their places, which gives the "||" and the "|" at the end.
        EXPECT_EQ(cat::Rows().last(), "Nový||Kanálový-TV|41|21|6,5|112|");
        EXPECT_EQ(Window()->StringGrid1->Cell(3, 0), "Zesílení");
        EXPECT_EQ(Window()->StringGrid1->Cell(4, 0), "Rozsah");
        EXPECT_EQ(Window()->StringGrid1->Cell(5, 0), "Šum");
        EXPECT_EQ(Window()->StringGrid1->Cell(6, 0), "Max. výst. úroveň");
    });
    ShowPage(4);
    // Starts the save. Both handlers above had to be in place before it, since the editor and the
    // window open during this click.
    user::Click(p4->SpeedButton5);
    EXPECT_EQ(dialogs->Of("modal").size(), 2u);  // the window and its editor, once
    EXPECT_EQ(ReadBase(),
              Fixture("every-category.dat") +
                  Rec({"Nov\xfd", {}, "Kan\xe1lov\xfd-TV", "41", "21", "6,5", "112", {}, "Zesi"}));
}

TEST_F(CatalogueTest, SavingAChannelsPreamplifierFillsGainAndNoiseFigure) {
    TFrameKanal* f = Form1->Frame41->FrameKanal[1];
    f->KanalPredzesilovacZesileniText->SetText("17");
    f->KanalPredzesilovacSumCisloText->SetText("2,5");
    // Another channel gets a different gain, so a save that read the wrong frame would bring 99
    // into Edit3 instead of 17.
    Form1->Frame41->FrameKanal[0]->KanalPredzesilovacZesileniText->SetText("99");
    InEditor([] {
        EXPECT_EQ(Editor()->Label3->Caption(), "Zesílení:");
        EXPECT_EQ(Editor()->Edit3->Text(), "17");
        EXPECT_EQ(Editor()->Edit4->Text(), "2,5");
        user::Click(Editor()->Button1);
    });
    InCatalogue({});
    f->SpeedButton3Click();
    EXPECT_EQ(CatalogueTarget, 12);
    EXPECT_EQ(ReadBase(), Rec({{}, {}, "17", "2,5", {}, {}, {}, {}, "Pred"}));
}

// Unlike the amplifier's save, this one arrives with the type already chosen, so the record gets
// its third field without the user touching the list.
TEST_F(CatalogueTest, SavingAnOutletChoosesItsType) {
    TFrame3* p2 = Form1->Frame31;
    p2->PrubeznaPruchoziText->SetText("1,5");
    p2->PrubeznaVazebniText->SetText("14");
    InEditor([] {
        EXPECT_EQ(Editor()->ComboBox1->Text(), "Průchozí");
        user::Click(Editor()->Button1);
    });
    InCatalogue({});
    CatalogueSave(3, 4);
    // The type's text is split into two literals because a hex escape takes in every hex digit
    // that follows: written together, the "c" of "choz" would become part of \xf9.
    EXPECT_EQ(ReadBase(), Rec({{},
                               {},
                               "Pr\xf9"
                               "choz\xed",
                               "1,5",
                               "14",
                               {},
                               {},
                               {},
                               "Zasu"}));
}

// An edit takes the old record out and appends the new one at the end of the file, while the row
// keeps its place in the sorted grid. The test makes two edits in a row and then a save, to show
// that the row follows its record and that the edit does not carry over into the save.
TEST_F(CatalogueTest, EditAfterASortReplacesTheRecordOfTheRow) {
    QByteArray file = Fixture("every-category.dat");
    WriteBase(file);
    Browse([&] {
        user::Click(Window()->Button5);
        cat::SortBy(3);  // gain: 28, 30, 35, 40
        EXPECT_EQ(cat::Column(1), QStringList({"A4", "A2", "A3", "A1"}));
        // Row 0 holds the headings, so row 3 is the third name in the sorted column, A3.
        cat::ClickRow(3);
        InEditor([] {
            TForm12* e = Editor();
            EXPECT_EQ(QStringList({e->Edit1->Text(), e->Edit2->Text(), e->Edit3->Text(),
                                   e->Edit4->Text(), e->Edit5->Text(), e->Edit6->Text(),
                                   e->Edit7->Text(), e->ComboBox1->Text()}),
                      QStringList({"M3", "A3", "35", "18", "8", "115", "", "Širokopásmový"}));
            e->Edit2->SetText("A3b");
            user::Choose(e->ComboBox1, 3);
            user::Click(e->Button1);
        });
        user::Click(Window()->Button10);
        // The edited row is still third, although its record is now the last in the file.
        EXPECT_EQ(cat::Column(1), QStringList({"A4", "A2", "A3b", "A1"}));
        EXPECT_EQ(cat::Column(2).at(2), "Domovní");
        // The row now stands for the new record: a second edit replaces that one.
        InEditor([] {
            EXPECT_EQ(Editor()->Edit2->Text(), "A3b");
            Editor()->Edit2->SetText("A3c");
            user::Click(Editor()->Button1);
        });
        user::Click(Window()->Button10);
        // And a save from the wizard afterwards adds a record.
    });
    // Records are 180 bytes long, so A3, the ninth, starts at 8 * 180 = 1440. Its old bytes are
    // kept for the last check, that they are nowhere in the file.
    const QByteArray a3 = file.mid(8 * 180, 180);
    QByteArray expected = file;
    expected.remove(8 * 180, 180);
    // Only the second edit's name remains, with no trace of "A3b". The type chosen in the first
    // edit and the untouched values 35, 18, 8 and 115 are carried along.
    expected += Rec({"M3", "A3c", "Domovn\xed", "35", "18", "8", "115", {}, "Zesi"});
    EXPECT_EQ(ReadBase(), expected);
    // Each edit removes one record and adds one, so the count does not move.
    EXPECT_EQ(ComponentCount, 12);
    // A save opening after the edit adds a new record and leaves the others alone.
    InEditor([] { user::Click(Editor()->Button1); });
    InCatalogue({});
    CatalogueSave(5, 7);
    EXPECT_EQ(ReadBase(), expected + Rec({{}, {}, {}, {}, {}, {}, {}, {}, "Zesi"}));
    EXPECT_FALSE(ReadBase().contains(a3));
}

// The third field, where the type belongs, holds "3,5", which matches no entry of the list. The
// editor must open with nothing chosen and still read its values from the fourth and fifth fields,
// giving "3,5" and "12".
TEST_F(CatalogueTest, EditingASplitterWithoutTypeTextOpensWithNoTypeChosen) {
    WriteBase(Rec({"V", "R", "3,5", "3,5", "12", {}, {}, {}, "Rozb"}));
    Browse([&] {
        user::Click(Window()->Button2);
        cat::ClickRow(1);
        InEditor([] {
            EXPECT_EQ(Editor()->ComboBox1->ItemIndex(), -1);
            EXPECT_EQ(Editor()->Edit3->Text(), "3,5");
            EXPECT_EQ(Editor()->Edit4->Text(), "12");
        });
        user::Click(Window()->Button10);
    });
}

// held is what remains after typed, an extra "9" and one Backspace have been sent to the edit.
struct KeyCase {
    int category;
    int edit;  // 3 .. 6
    QString typed;
    QString held;
};

// The filter depends on what the edit means in the category, not on the edit alone. Edit4 is the
// note in category 1 and keeps "ab, c.-!" whole, but in category 2 it holds a value and drops the
// space from "1 2,5".
TEST_F(CatalogueTest, KeyFiltersLetDigitsCommaAndBackspaceThroughWhereTheyHoldValues) {
    const QString digits = "12,5";
    const KeyCase cases[] = {
        {1, 3, "1-2.a,5", digits}, {1, 4, "ab, c.-!", "ab, c.-!"}, {2, 3, "1x2,5", digits},
        {2, 4, "1 2,5", digits},   {2, 5, "pozn. 1", "pozn. 1"},   {3, 4, "12,5a", digits},
        {4, 4, "1-2,5", digits},   {4, 5, "a-b", "a-b"},           {5, 5, "12,5.", digits},
        {5, 6, "1e2,5", digits},   {6, 4, "12,5%", digits},        {6, 5, "x y", "x y"},
    };
    Browse([&] {
        for (const KeyCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.category) + " Edit" + std::to_string(c.edit));
            user::Click(Window()->CategoryButton(c.category));
            InEditor([&] {
                vcl::TEdit* edits[4] = {Editor()->Edit3, Editor()->Edit4, Editor()->Edit5,
                                        Editor()->Edit6};
                vcl::TEdit* e = edits[c.edit - 3];
                // The extra digit gives Backspace something to delete. "1-2.a,5" with "9" is held
                // as "12,59", and Backspace makes it "12,5"; if the filter stopped Backspace, the
                // 9 would stay.
                user::Type(e, c.typed + "9");
                user::Key(e, Qt::Key_Backspace, "\x08");
                EXPECT_EQ(e->Text(), c.held);
                // Edit1, Edit2 and Edit7 take any text.
                user::Type(Editor()->Edit1, "a-1.");
                EXPECT_EQ(Editor()->Edit1->Text(), "a-1.");
            });
            user::Click(Window()->Button9);
        }
    });
}

}  // namespace
