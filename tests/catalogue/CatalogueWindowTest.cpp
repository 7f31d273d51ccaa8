// The catalogue window: its openings, views, sorting, deleting, the narrowing of
// an insert opening and "Vložit".
#include "CatalogueFixture.h"

#include "WizardDriver.h"

#include <set>

namespace {

using cat::Window;

// Fills the list up to eight fields with empty ones and puts the tag ninth, as Rec needs it. Pass
// at most eight fields, since resize would drop the rest.
QByteArray Record(const QByteArray& tag, std::initializer_list<QByteArray> fields) {
    std::vector<QByteArray> f(fields);
    f.resize(8);
    return Rec({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], tag});
}

TEST_F(CatalogueTest, WindowAndItsSixViews) {
    EXPECT_EQ(Window()->windowTitle(), "Komponenty");
    EXPECT_EQ(Window()->size(), QSize(914, 511));
    EXPECT_EQ(Window()->StringGrid1->geometry(), QRect(112, 16, 787, 449));
    // What one view shows. Captions and sort names are kept apart because they differ in places:
    // the column "Typ zásuvky" is sorted as "Typ", and "Rozsah" as "Rozsah regulace".
    struct ViewCase {
        QString title;
        QStringList captions;
        std::vector<int> widths;
        QStringList sortNames;
    };
    const ViewCase views[6] = {
        {"Koaxiály",
         {"Výrobce", "Označení", "Útlum", "Poznámka"},
         {135, 135, 50, 460},
         {"Výrobce", "Označení", "Útlum", "Poznámka"}},
        {"Rozbočovače",
         {"Výrobce", "Označení", "Typ", "Průchozí útlum", "Vazební útlum", "Poznámka"},
         {135, 135, 100, 100, 100, 208},
         {"Výrobce", "Označení", "Typ", "Průchozí útlum", "Vazební útlum", "Poznámka"}},
        {"Zásuvky",
         {"Výrobce", "Označení", "Typ zásuvky", "Průchozí útlum", "Vazební útlum", "Poznámka"},
         {135, 135, 70, 135, 135, 167},
         {"Výrobce", "Označení", "Typ", "Průchozí útlum", "Vazební útlum", "Poznámka"}},
        {"Předzesilovače",
         {"Výrobce", "Označení", "Zesílení", "Šum", "Poznámka"},
         {135, 135, 50, 50, 409},
         {"Výrobce", "Označení", "Zesílení", "Šum", "Poznámka"}},
        {"Zesilovače",
         {"Výrobce", "Označení", "Typ", "Zesílení", "Rozsah", "Šum", "Max. výst. úroveň",
          "Poznámka"},
         {135, 135, 85, 50, 50, 50, 100, 171},
         {"Výrobce", "Označení", "Typ", "Zesílení", "Rozsah regulace", "Šum", "Max. výst. úroveň",
          "Poznámka"}},
        {"Konvertory",
         {"Výrobce", "Označení", "Zesílení", "Max. výst. úroveň", "Poznámka"},
         {135, 135, 50, 100, 359},
         {"Výrobce", "Označení", "Zesílení", "Max. výst. úroveň", "Poznámka"}},
    };
    Browse([&] {
        // Going down from 6 means that view 1, the one shown at opening, is also reached through
        // its button from another view.
        for (int c = 6; c >= 1; --c) {
            SCOPED_TRACE(c);
            user::Click(Window()->CategoryButton(c));
            const ViewCase& v = views[c - 1];
            EXPECT_EQ(Window()->Label1->Caption(), v.title);
            EXPECT_EQ(CatalogueCategory, c);
            vcl::TStringGrid* g = Window()->StringGrid1;
            // Must stop the test on a mismatch, because the loop below indexes captions and widths
            // by the grid's own column count.
            ASSERT_EQ(g->ColCount(), v.captions.size());
            QStringList sortNames;
            for (int i = 0; i < Window()->ComboBox1->Count(); ++i)
                sortNames << Window()->ComboBox1->ItemText(i);
            EXPECT_EQ(sortNames, v.sortNames);
            for (int col = 0; col < g->ColCount(); ++col) {
                EXPECT_EQ(g->Cell(col, 0), v.captions[col]);
                // The captions can be read as row 0 of the grid and as the model's horizontal
                // header, and both have to agree.
                EXPECT_EQ(g->model()->headerData(col, Qt::Horizontal), v.captions[col]);
                EXPECT_EQ(g->columnWidth(col), v.widths[col]);
            }
        }
    });
}

TEST_F(CatalogueTest, BrowsingAlwaysStartsOnTheCoaxialCables) {
    WriteBase(Fixture("every-category.dat"));
    // Leaves the window on the amplifiers, so a view remembered from this opening would show in
    // the next one.
    Browse([] { user::Click(Window()->Button5); });
    Browse([&] {
        EXPECT_EQ(Window()->Label1->Caption(), "Koaxiály");
        // Entry 2 tells the two sort lists apart: "Útlum" for the cables, "Typ" for the
        // amplifiers.
        EXPECT_EQ(Window()->ComboBox1->ItemText(2), "Útlum");
        EXPECT_EQ(cat::Rows().size(), 1);
    });
}

// Seven cables whose designation is their position in the file, 0 to 6, so column 1 shows how a
// sort moved them. Makers differ in case and losses repeat, which gives ties for the stability
// check.
QByteArray SortRecords() {
    // 0xC8 0xE1 is "Čá" in code page 1250.
    const QByteArray makers[] = {"ivo", "Chata", "Abc", "hrad", "\xc8\xe1p", "abc", "cihla"};
    const QByteArray losses[] = {"9", "10,5", "10", "7", "10", "8", "9"};
    QByteArray file;
    for (int i = 0; i < 7; ++i)
        file += Record("Koax", {makers[i], QByteArray::number(i), losses[i]});
    return file;
}

TEST_F(CatalogueTest, SortingIsByTextCzechCollationWithoutCaseAndStable) {
    WriteBase(SortRecords());
    Browse([&] {
        // Losses compare as text, so "10,5" comes before "7" because "1" sorts before "7". Equal
        // losses keep the file order: 10 from records 2 and 4, 9 from records 0 and 6.
        cat::SortBy(2);
        EXPECT_EQ(cat::Column(2), QStringList({"10", "10", "10,5", "7", "8", "9", "9"}));
        EXPECT_EQ(cat::Column(1), QStringList({"2", "4", "1", "3", "5", "0", "6"}));
        cat::SortBy(0);
        // "ch" after "h"; "č" after "c"; "Abc" and "abc" equal, so the earlier stays first.
        EXPECT_EQ(cat::Column(0),
                  QStringList({"Abc", "abc", "cihla", "Čáp", "hrad", "Chata", "ivo"}));
        // "OK" with no entry chosen sorts again on the column used last.
        user::Click(Window()->Button1);
        // The view's own button fills the sort list anew and leaves no entry chosen.
        EXPECT_EQ(Window()->ComboBox1->ItemIndex(), -1);
        cat::SortBy(2);
        // Cleared by hand, so that "OK" has only the remembered column 2 to go by. Falling back to
        // column 0 would make the losses start 10, 8, 9.
        Window()->ComboBox1->SetItemIndex(-1);
        user::Click(Window()->Button7);
        EXPECT_EQ(cat::Column(2), QStringList({"10", "10", "10,5", "7", "8", "9", "9"}));
        // The button of the view shown changes only the sort list; the order stays.
        user::Click(Window()->Button1);
        EXPECT_EQ(cat::Column(2), QStringList({"10", "10", "10,5", "7", "8", "9", "9"}));
    });
    // Sorting alone writes nothing: the records keep their order in the file.
    EXPECT_EQ(ReadBase(), SortRecords());
}

TEST_F(CatalogueTest, DeleteAfterASortRemovesTheRecordOfTheSelectedRow) {
    WriteBase(SortRecords());
    Browse([&] {
        cat::SortBy(0);
        // "Čáp" is row 4 after the sort but the fifth record of the file. A delete that took the
        // row number for a file position would remove "hrad".
        cat::ClickRow(4);  // "Čáp"
        user::Click(Window()->Button11);
        // After the delete the rows are back in file order; the sort is not applied again.
        EXPECT_EQ(cat::Column(0), QStringList({"ivo", "Chata", "Abc", "hrad", "abc", "cihla"}));
    });
    EXPECT_EQ(ComponentCount, 6);
    EXPECT_EQ(ReadBase().size(), 6 * 180);
    EXPECT_FALSE(ReadBase().contains("\xc8\xe1p"));
}

TEST_F(CatalogueTest, WithNoRecordListedEditInsertAndDeleteDoNothing) {
    const QByteArray file = Fixture("every-category.dat");
    WriteBase(file.left(180));   // one cable only
    CatalogueInsert(8 + 2 * 3);  // channel 3's preamplifier: an empty list
    InCatalogue([&] {
        ASSERT_EQ(cat::Rows(), QStringList());
        // Row 0 is the caption row, so this value means that no data row is selected.
        ASSERT_EQ(Window()->StringGrid1->Row(), 0);
        user::Click(Window()->Button10);
        user::Click(Window()->Button11);
        user::Click(Window()->Button12);
        // A completed insert hides the window, so a window still shown means that Button12 gave
        // up.
        EXPECT_FALSE(Window()->isHidden());
    });
    TFrameKanal* f = Form1->Frame41->FrameKanal[2];
    // Puts a text in the target's field before the second opening, where copying from an empty
    // list would overwrite it.
    f->KanalPredzesilovacZesileniText->SetText("5");
    CatalogueInsert(8 + 2 * 3);
    EXPECT_EQ(f->KanalPredzesilovacZesileniText->Text(), "5");
    // Each call of CatalogueInsert opened one modal window; an editor opened by Button10 would add
    // to the count.
    EXPECT_EQ(dialogs->Of("modal").size(), 2u);  // no editor
    EXPECT_EQ(ReadBase(), file.left(180));
}

// One insert opening: the topology, branch count and head-end button set beforehand, the target,
// and the designations then expected in column 1.
struct NarrowCase {
    wiz::Topology topology;
    int branches;
    // A function that returns the button, so Form1 is read when the case runs.
    vcl::TRadioButton* (*headEnd)();
    int target;
    QStringList listed;  // the designations listed
};

vcl::TRadioButton* Selective() { return Form1->Frame51->RB1; }
vcl::TRadioButton* Wideband() { return Form1->Frame51->RB2; }
vcl::TRadioButton* House() { return Form1->Frame51->RB3; }

TEST_F(CatalogueTest, AnInsertOpeningListsTheTypeThatFitsTheTarget) {
    using wiz::Horizontal, wiz::Vertical, wiz::Vertical2, wiz::Star;
    QByteArray file = Fixture("every-category.dat");
    // Records of other categories whose field 2 holds a type text are never listed.
    file += Record("Koax", {"X", "Kx", "Koncov\xe1"});
    file += Record("Pred", {"X", "Px", "Dvojn\xe1sobn\xfd"});
    file += Record("Zasu", {"X", "Zx", "Dvojn\xe1sobn\xfd"});
    WriteBase(file);
    const QStringList allSplitters = {"R2", "R3", "R4"};
    // The type depends on target, topology and branches together. Horizontal with 4 branches lists
    // the double splitter R2 for target 5 and the triple R3 for target 6. A combination without a
    // type of its own, such as vertical with 1 branch, lists all three. For target 7 the head-end
    // button decides: A1, A3 or A4.
    const NarrowCase cases[] = {
        {Vertical, 2, Selective, 5, {"R2"}},
        {Vertical, 1, Selective, 5, allSplitters},
        {Horizontal, 2, Selective, 5, {"R2"}},
        {Horizontal, 3, Selective, 5, {"R3"}},
        {Horizontal, 4, Selective, 5, {"R2"}},
        {Vertical2, 3, Selective, 5, allSplitters},
        {Star, 3, Selective, 5, allSplitters},
        {Vertical, 3, Selective, 6, {"R4"}},
        {Vertical, 2, Selective, 6, allSplitters},
        {Horizontal, 4, Selective, 6, {"R3"}},
        {Horizontal, 3, Selective, 6, allSplitters},
        {Vertical, 2, Selective, 3, {"Z2"}},
        {Vertical, 2, Selective, 4, {"Z1"}},
        {Vertical, 2, Selective, 7, {"A1"}},
        {Vertical, 2, Wideband, 7, {"A3"}},
        {Vertical, 2, House, 7, {"A4"}},
        {Vertical, 2, House, 8, {"A2"}},
        {Vertical, 2, Selective, 1, {"Červený", "Kx"}},
        {Vertical, 2, Selective, 13, {"K1"}},
        {Vertical, 2, Selective, 29, {"P1", "Px"}},
    };
    // Indexed by target; entry 0 is a filler, as no case uses target 0.
    const int categoryOf[] = {0, 1, 1, 3, 3, 2, 2, 5, 5};
    for (const NarrowCase& c : cases) {
        SCOPED_TRACE(std::string(wiz::TopologyName(c.topology)) + " " + std::to_string(c.branches) +
                     " target " + std::to_string(c.target));
        wiz::TopologyButton(c.topology)->SetChecked(true);
        vcl::TComboBox* branches = Form1->Frame21->PocetVetviCB;
        // Filled once, while still empty. Without these entries SetItemIndex would have nothing to
        // choose.
        if (branches->Count() == 0)
            for (int i = 1; i <= 25; ++i)
                branches->AddItem(QString::number(i));
        branches->SetItemIndex(c.branches - 1);
        c.headEnd()->SetChecked(true);
        // Above 8 the targets go in pairs for each channel, converter odd and preamplifier even:
        // 13 and 14 belong to channel 3. Target 29 is odd but takes a preamplifier, so it has to
        // be tested before the parity.
        const int category = c.target <= 8    ? categoryOf[c.target]
                             : c.target == 29 ? 4
                             : c.target % 2   ? 6
                                              : 4;
        // The script holds c and category by reference. That works because CatalogueInsert runs it
        // before this turn of the loop ends.
        InCatalogue([&] {
            EXPECT_EQ(cat::Column(1), c.listed);
            for (int b = 1; b <= 6; ++b)
                EXPECT_EQ(vcl::IsEnabledOwn(Window()->CategoryButton(b)), b == category) << b;
            EXPECT_TRUE(vcl::IsEnabledOwn(Window()->Button12));
            // The only enabled button is the view's own: it changes nothing but the sort list.
            user::Click(Window()->CategoryButton(category));
            EXPECT_EQ(cat::Column(1), c.listed);
        });
        CatalogueInsert(c.target);
    }
}

TEST_F(CatalogueTest, BrowsingAfterAnInsertListsEveryAmplifierAgain) {
    WriteBase(Fixture("every-category.dat"));
    // This head end narrows the amplifiers to A4, so a narrowing carried over into browsing would
    // hide A1, A2 and A3.
    Form1->Frame51->RB3->SetChecked(true);
    InCatalogue([] { EXPECT_EQ(cat::Column(1), QStringList({"A4"})); });
    ShowPage(4);
    user::Click(Form1->Frame51->SpeedButton1);
    // Closing the window leaves the insert mode set. It is the next browsing that puts it back to
    // 0, which the last line checks.
    EXPECT_EQ(CatalogueInsertMode, 1);
    Browse([&] {
        for (int b = 1; b <= 6; ++b)
            EXPECT_TRUE(vcl::IsEnabledOwn(Window()->CategoryButton(b)));
        EXPECT_FALSE(vcl::IsEnabledOwn(Window()->Button12));
        user::Click(Window()->Button5);
        EXPECT_EQ(cat::Column(1), QStringList({"A1", "A2", "A3", "A4"}));
    });
    EXPECT_EQ(CatalogueInsertMode, 0);
}

TEST_F(CatalogueTest, DeleteInANarrowedListKeepsItNarrowed) {
    QByteArray file = Fixture("every-category.dat");
    // Gives the narrowed list a second row, so one is left after the delete. A list widened by the
    // delete would show Z1 as well.
    file += Record("Zasu", {"M2", "Z3", "Koncov\xe1", "5"});
    WriteBase(file);
    InCatalogue([] {
        EXPECT_EQ(cat::Column(1), QStringList({"Z2", "Z3"}));
        cat::ClickRow(1);
        user::Click(Window()->Button11);
        EXPECT_EQ(cat::Column(1), QStringList({"Z3"}));
    });
    CatalogueInsert(3);
    // The fixture's 12 records and the added outlet make 13, less the one deleted.
    EXPECT_EQ(ComponentCount, 12);
}

// "Vložit": the selected row's cells go into the target's fields.
struct InsertCase {
    int target;
    vcl::TRadioButton* (*headEnd)();
    int row;
    // Returns the target's edits in the same order as `values`; it is called once to preset them
    // and again to read them.
    std::function<std::vector<vcl::TEdit*>()> fields;
    QStringList values;
};

TEST_F(CatalogueTest, InsertCopiesTheSelectedRowIntoTheTargetsFields) {
    WriteBase(Fixture("every-category.dat"));
    TFrame3* p2 = Form1->Frame31;
    TFrame5* p4 = Form1->Frame51;
    TFrame4* p3 = Form1->Frame41;
    const InsertCase cases[] = {
        {1, Selective, 1, [&] { return std::vector<vcl::TEdit*>{p2->Kabel1Text}; }, {"20,1"}},
        {2, Selective, 1, [&] { return std::vector<vcl::TEdit*>{p2->Kabel2Text}; }, {"20,1"}},
        {3, Selective, 1, [&] { return std::vector<vcl::TEdit*>{p2->KoncovaUtlumText}; }, {"4"}},
        {4,
         Selective,
         1,
         [&] {
             // The row "M2|Z1|Průchozí|1,5|14|" fills the through loss first and the tap loss
             // second.
             return std::vector<vcl::TEdit*>{p2->PrubeznaPruchoziText, p2->PrubeznaVazebniText};
         },
         {"1,5", "14"}},
        {5, Selective, 1, [&] { return std::vector<vcl::TEdit*>{p2->Param1Text}; }, {"3,5"}},
        {6,
         Selective,
         1,
         [&] {
             return std::vector<vcl::TEdit*>{p2->Param2aText, p2->Param2bText};
         },
         {"5,5", "6"}},
        {7,
         Selective,
         1,
         [&] {
             // Of "M3|A1|Kanálový-TV|40|20|7|110|šum" the four numbers are copied; maker,
             // designation, type and note have no field here.
             return std::vector<vcl::TEdit*>{p4->ZesileniText, p4->RegulaceText,
                                             p4->SumoveCisloText, p4->MaxUrovenText};
         },
         {"40", "20", "7", "110"}},
        {7,
         Wideband,
         1,
         [&] {
             // Same target and same edits as in the case before. The other head end narrows the
             // list to A3, so row 1 is now a different amplifier.
             return std::vector<vcl::TEdit*>{p4->ZesileniText, p4->RegulaceText,
                                             p4->SumoveCisloText, p4->MaxUrovenText};
         },
         {"35", "18", "8", "115"}},
        {7,
         House,
         1,
         [&] {
             return std::vector<vcl::TEdit*>{p4->ZesileniText, p4->RegulaceText,
                                             p4->SumoveCisloText, p4->MaxUrovenText};
         },
         {"28", "10", "9", "100"}},
        {8,
         Selective,
         1,
         [&] {
             return std::vector<vcl::TEdit*>{p4->ZesileniVKVText, p4->RegulaceVKVText,
                                             p4->SumoveCisloVKVText, p4->MaxUrovenVKVText};
         },
         {"30", "15", "6", "105"}},
        {13,
         Selective,
         1,
         [&] {
             TFrameKanal* f = p3->FrameKanal[2];
             return std::vector<vcl::TEdit*>{f->KanalKonverzeZesileniText,
                                             f->KanalKonverzeMaxUrovenText};
         },
         {"10", "115"}},
        {14,
         Selective,
         1,
         [&] {
             TFrameKanal* f = p3->FrameKanal[2];
             return std::vector<vcl::TEdit*>{f->KanalPredzesilovacZesileniText,
                                             f->KanalPredzesilovacSumCisloText};
         },
         {"18", "3"}},
        {29,
         Selective,
         1,
         [&] {
             TFrameVKV* fm = p3->FrameVKV1;
             return std::vector<vcl::TEdit*>{fm->VKVPredzesilovacZesileniText,
                                             fm->VKVPredzesilovacSumCisloText};
         },
         {"18", "3"}},
    };
    Form1->Frame11->HorizontalButton->SetChecked(true);
    vcl::TComboBox* branches = Form1->Frame21->PocetVetviCB;
    for (int i = 1; i <= 10; ++i)
        branches->AddItem(QString::number(i));
    // Index 3 is 4 branches. With the horizontal topology this makes row 1 the splitter R2 for
    // target 5 and R3 for target 6, which the values "3,5" and "5,5", "6" depend on.
    branches->SetItemIndex(3);
    for (const InsertCase& c : cases) {
        SCOPED_TRACE("target " + std::to_string(c.target));
        c.headEnd()->SetChecked(true);
        // Target 7 comes three times with the same four edits. The preset text keeps a field that
        // was not written from passing on what an earlier case left.
        for (vcl::TEdit* e : c.fields())
            e->SetText("old");
        InCatalogue([&] {
            cat::ClickRow(c.row);
            user::Click(Window()->Button12);
            EXPECT_TRUE(Window()->isHidden());
        });
        CatalogueInsert(c.target);
        QStringList values;
        for (vcl::TEdit* e : c.fields())
            values << e->Text();
        EXPECT_EQ(values, c.values);
    }
    // Every other channel's fields stay untouched.
    EXPECT_EQ(p3->FrameKanal[1]->KanalPredzesilovacZesileniText->Text(), "");
    EXPECT_EQ(p3->FrameKanal[3]->KanalKonverzeZesileniText->Text(), "");
}

TEST_F(CatalogueTest, InsertCopiesNothingFromAViewOfAnotherCategory) {
    WriteBase(Fixture("every-category.dat"));
    TFrame5* p4 = Form1->Frame51;
    // An insert for an outlet comes first, so that a target or category it left behind would show
    // in the save opening below.
    InCatalogue({});
    CatalogueInsert(3);  // outlets: only "Zásuvky" enabled
    p4->ZesileniText->SetText("45");
    InEditor({});  // the save opening's editor: "Storno"
    InCatalogue([&] {
        EXPECT_EQ(Window()->Label1->Caption(), "Zesilovače");
        // Leaves the amplifiers for another category, whose columns do not match the amplifier
        // fields. "Vložit" then closes the window without copying.
        user::Click(Window()->Button3);
        cat::ClickRow(1);
        user::Click(Window()->Button12);
        EXPECT_TRUE(Window()->isHidden());
    });
    CatalogueSave(5, 7);
    EXPECT_EQ(p4->ZesileniText->Text(), "45");
    EXPECT_EQ(p4->RegulaceText->Text(), "");
    // In the save target's own view the row is copied.
    InCatalogue([&] {
        // The save opening does not narrow the list: row 4 is A4 with the gain 28, though no house
        // head end was chosen here.
        cat::ClickRow(4);
        user::Click(Window()->Button12);
    });
    CatalogueSave(5, 7);
    EXPECT_EQ(p4->ZesileniText->Text(), "28");
    // Neither save opening added a component, so the fixture's 12 remain.
    EXPECT_EQ(ComponentCount, 12);
}

// The frames register the fields of every target while they exist, each field for
// one target only, and take them back when they go.
TEST_F(CatalogueTest, EachTargetHasItsOwnFieldsWhileThePagesExist) {
    // One field for the cables, the terminal outlet and the first splitter group,
    // four for the amplifiers, two for the others.
    auto count = [](int t) -> std::size_t {
        if (t == 1 || t == 2 || t == 3 || t == 5)
            return 1;
        return t == 7 || t == 8 ? 4 : 2;
    };
    std::set<vcl::TEdit*> seen;
    for (int t = 1; t <= CatalogueTargetCount; ++t) {
        SCOPED_TRACE("target " + std::to_string(t));
        EXPECT_EQ(CatalogueTargets[t].fields.size(), count(t));
        for (vcl::TEdit* field : CatalogueTargets[t].fields) {
            EXPECT_TRUE(Form1->isAncestorOf(field));
            // insert reports false for a pointer already in the set, which here means a field
            // registered for two targets.
            EXPECT_TRUE(seen.insert(field).second) << field->objectName().toStdString();
        }
        // Targets 3 to 8 are outlets, splitters and amplifiers, whose views have a type column.
        // Cables, preamplifiers and converters have none.
        EXPECT_EQ(CatalogueTargets[t].type != nullptr, t >= 3 && t <= 8);
    }
    // Targets count from 1, so entry 0 of the array stays without fields.
    EXPECT_TRUE(CatalogueTargets[0].fields.empty());
    // From here on Form1 and the pointers kept in `seen` must not be used, since their widgets are
    // gone.
    DestroyApplicationWindows();
    // A field still registered now would be a pointer to a destroyed edit.
    for (const CatalogueTargetFields& target : CatalogueTargets) {
        EXPECT_TRUE(target.fields.empty());
        EXPECT_EQ(target.type, nullptr);
    }
}

}  // namespace
