// Saving and opening design files through "Uložit" and "Otevřít": the lines the
// format gives, the reader's value kinds and refusals, and the round trip of whole
// designs to the same results.
#include "DesignFileFixture.h"

#include "designfile/DesignFile.h"
#include "pages/Frame8.h"
#include "platform/Files.h"
#include "results/Frame6.h"
#include "platform/SysUtils.h"

#include <QDir>
#include <QFile>
#include <signal.h>
#include <limits>
#include <sys/resource.h>

using namespace wiz;
using df::Fixture;
using df::JoinCrLf;
using df::PageState;
using df::ReadBytes;
using df::WriteBytes;

namespace {

// Reads with the program's own loader. An index into the result is the line number of the format,
// counted from 0.
QStringList LinesOf(const QString& path) { return vcl::LoadStringList(path); }

// ---- the general number text ----

TEST(GeneralNumberText, FollowsTheFormatsRule) {
    // At most fifteen significant digits are given, with a comma and without trailing zeros. The
    // exponent form starts below 0,0001 and from 1E15 up: 999999999999999 still fits in fifteen
    // digits and stays plain, while 0.00001 becomes 1E-5. Minus zero loses its sign.
    const double denormal = std::numeric_limits<double>::denorm_min();
    const std::pair<double, const char*> cases[] = {
        {2.5, "2,5"},
        {100, "100"},
        {0.05, "0,05"},
        {-3, "-3"},
        {1000, "1000"},
        {12.50, "12,5"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {2e16, "2E16"},
        {1e15, "1E15"},
        {1e16, "1E16"},
        {999999999999999.0, "999999999999999"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {0.1 + 0.2, "0,3"},
        {-0.0, "0"},
        {0.0, "0"},
        {std::numeric_limits<double>::max(), "1,79769313486232E308"},
        {std::numeric_limits<double>::min(), "2,2250738585072E-308"},
        {denormal, "4,94065645841247E-324"},
        {474, "474"},
        {471.25, "471,25"},
        // The exact value is 186.01507732015249985..., eighteen digits give ...2525 and
        // the sixteenth digit 5 rounds up; rounding the value straight would give ...152.
        {186.0150773201525, "186,015077320153"},
        {0.999999999999999944, "1"},
        {9.9999999999999995e-5, "0,0001"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(vcl::FloatToStr(value), QString(text)) << value;
}

// ---- the reader's value kinds ----

TEST(DesignFileValueKinds, WholeNumberRule) {
    // Leading white space and one sign are taken, then digits up to the first other character, so
    // "1,0" is 1 and "- 1" is 0. No digits give 0, and a number too large stops at the end of the
    // int range. The lowest int is written as a difference because 2147483648 does not fit an int
    // literal.
    const std::pair<const char*, int> cases[] = {
        {"1", 1},
        {" 1", 1},
        {"\t\v\f 7", 7},
        {"01", 1},
        {"1,0", 1},
        {"1.0", 1},
        {"1abc", 1},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+5", 5},
        {"-1", -1},
        {"- 1", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999999999999999", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-99999999999999999999999", -2147483647 - 1},
        {"\xEF\xBB\xBF"
         "1",
         0},
    };
    // Latin-1 turns each byte of the byte-order mark into a character of its own, which is no
    // digit and makes the value 0.
    for (auto [line, value] : cases)
        EXPECT_EQ(designfile::WholeNumber(QString::fromLatin1(line)), value) << line;
}

TEST(DesignFileValueKinds, RealLineTestReadsTheCommaAndThePoint) {
    // The digits decide, not the converted number: "1e-400" is non-zero although a double would
    // hold it as 0, and "0e7" is zero whatever its exponent. Text after the number does not
    // matter, and text without leading digits counts as zero.
    const std::pair<const char*, bool> cases[] = {
        {"2,5", true},   {"0,5", true},    {"-0,5", true},    {"0.5", true}, {",5", true},
        {"12abc", true}, {"1e-400", true}, {" +3", true},     {"0", false},  {"", false},
        {"0,0", false},  {"-0", false},    {"abc", false},    {"e5", false}, {"0e7", false},
        {"inf", false},  {",", false},     {"0,00001", true}, {"00", false},
    };
    for (auto [line, nonZero] : cases)
        EXPECT_EQ(designfile::LeadingNumberNonZero(line), nonZero) << line;
}

TEST(DesignFileValueKinds, LineListEndsLinesAndTextAsTheStringListDoes) {
    // CR LF, LF and CR each end one line, so LF followed by CR ends two and leaves an empty line
    // between. A line end at the very end opens no further line. A NUL ends the whole text, so
    // "2", NUL, "3" keeps the 2 and drops the rest; these cases give their length because the
    // constructor would otherwise stop at the NUL. The last case holds Windows-1250 bytes.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"1\r\n2\r\n", {"1", "2"}},
        {"1\n2\n", {"1", "2"}},
        {"1\r2\r", {"1", "2"}},
        {"1\r\n2", {"1", "2"}},
        {"1\n\r2", {"1", "", "2"}},
        {"\r\n\r\n", {"", ""}},
        {"", {}},
        {QByteArray("1\r\n2\0003\r\n4", 9), {"1", "2"}},
        {QByteArray("\0001\r\n", 4), {}},
        {"\x9a\xe8\r\n", {QString::fromUtf8("šč")}},
    };
    for (const auto& [bytes, lines] : cases)
        EXPECT_EQ(vcl::SplitLines(bytes), lines) << bytes.toStdString();
}

// ---- saving ----

TEST_F(DesignFileTest, SavesTheLinesTheFormatGives) {
    const std::pair<df::Design, const char*> cases[] = {
        {df::VerticalSelective, "vertical-selective.vdp"},
        {df::StarHouse, "star-house.vdp"},
    };
    for (auto [design, fixture] : cases) {
        // EnterDesign starts from page 0. The first round finds the program there; the second
        // finds it on the result page of the first design.
        if (WizardStep > 0)
            NewDesign();
        df::EnterDesign(design);
        ASSERT_EQ(WizardStep, 5) << df::DesignName(design);
        Save(PathOf(fixture));
        // Compared as bytes, so the line ends and the end of the last line count too.
        EXPECT_EQ(ReadBytes(PathOf(fixture)), ReadBytes(Fixture(fixture))) << fixture;
    }
    EXPECT_EQ(Exceptions(*dialogs), QStringList());
}

TEST_F(DesignFileTest, SaveDialogOffersTheFileTypeAndTheLastName) {
    const QString workingDir = QDir::currentPath();
    // One page is enough: a design can be saved before it is complete.
    LeaveTopology(Vertical);
    Cancel(Form1->Button3);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    Save(PathOf("bez-pripony"));
    Save(PathOf("druhy.vdp"));
    // A cancelled dialog is recorded as well, so the three calls give three requests.
    ASSERT_EQ(dialogs->fileRequests.size(), 3u);
    for (const vcl::FileDialogRequest& r : dialogs->fileRequests) {
        EXPECT_EQ(r.filters, QStringList{"Soubor návrhu VDP (*.vdp)"});
        EXPECT_EQ(r.defaultSuffix, QString());
        EXPECT_FALSE(r.overwritePrompt);
    }
    // The first save has no earlier name to offer and shows the pattern instead.
    EXPECT_EQ(dialogs->fileRequests[0].fileName, "*.vdp");
    EXPECT_EQ(dialogs->fileRequests[1].fileName, "*.vdp");  // a cancel chose nothing
    EXPECT_EQ(dialogs->fileRequests[2].fileName, PathOf("bez-pripony"));
    // A name without an extension is used as typed; two saves of one design match.
    EXPECT_EQ(LinesOf(PathOf("bez-pripony")).size(), designfile::kBranchedLines);
    EXPECT_EQ(ReadBytes(PathOf("bez-pripony")), ReadBytes(PathOf("druhy.vdp")));
    // The catalogue is looked up in the working directory, which a save must not move.
    Open(PathOf("druhy.vdp"));
    EXPECT_EQ(QDir::currentPath(), workingDir);
}

TEST_F(DesignFileTest, SavingChangesNothingAndWritesTheStoredValues) {
    df::EnterDesign(df::VerticalSelective);
    Back();
    Back();  // page 3: a value typed now is not stored yet
    ShowChannel(1);
    Enter(Page3()->FrameKanal[0]->KanalUrovenText, "99");
    Tick(Page3()->FrameKanal[0]->CheckBox1, false);
    const QStringList before = PageState();
    Save(PathOf("a.vdp"));
    EXPECT_EQ(PageState(), before);
    EXPECT_EQ(WizardStep, 3);
    // A saved file mixes two sources: the check marks come from the controls as they stand, the
    // numbers from what was stored when the page was last left. So the tick removed above is in
    // the file, while the typed 99 is not.
    const QStringList lines = LinesOf(PathOf("a.vdp"));
    EXPECT_EQ(lines[9], "0");     // the flag as the control shows it
    EXPECT_EQ(lines[161], "70");  // the level as "Další >" stored it
    EXPECT_EQ(lines[166], "12");  // the preamplifier's values stay
    EXPECT_EQ(lines[168], "0");   // the converter noise figure
}

TEST_F(DesignFileTest, FailedSaveKeepsTheOldFileAndSaysWhy) {
    // Shorter than the limit set below, and written before it is set, so the old file itself is
    // whole.
    df::EnterDesign(df::VerticalSelective);
    const QByteArray old = "old design\r\n";
    // A folder that is not there: no file can be made in it, whoever runs the program.
    const QString nowhere = PathOf("chybi/navrh.vdp");
    Save(nowhere);
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_EQ(Exceptions(*dialogs), QStringList{"Cannot create file " + nowhere + "."});
    // The file-size limit of the process is met while the file is written, as a disk
    // that fills up: the start-up ignores the signal that would end the program.
    dialogs->shown.clear();
    const QString full = PathOf("full.vdp");
    WriteBytes(full, old);
    // Only reads the present handling. Were the signal not ignored, the write past the limit would
    // end the test program, so this is checked before the limit is lowered.
    struct sigaction action {};
    sigaction(SIGXFSZ, nullptr, &action);
    ASSERT_EQ(action.sa_handler, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit goes down; the hard one stays, so the process may raise it again. A
    // branched design has at least 353 lines, over 700 bytes in line ends alone, and cannot fit in
    // 100.
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    Save(full);
    // Put back before anything is checked, because the limit holds for every file the process
    // writes.
    setrlimit(RLIMIT_FSIZE, &saved);
    // The old bytes must be whole, not cut short or emptied by the attempt.
    EXPECT_EQ(ReadBytes(full), old);
    EXPECT_EQ(Exceptions(*dialogs), QStringList{"Stream write error."});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"full.vdp"});  // no temporary
}

// ---- opening ----

// Opening the golden file of the vertical design, with line ℓ replaced.
QStringList VerticalWith(std::initializer_list<std::pair<int, const char*>> changes) {
    // Loaded anew on each call, so changes do not add up between cases. An index must lie within
    // the file, since assigning does not lengthen the list.
    QStringList lines = LinesOf(Fixture("vertical-selective.vdp"));
    for (auto [index, text] : changes)
        lines[index] = text;
    return lines;
}

TEST_F(DesignFileTest, OpenDialogOffersBothFileTypesAndTheLastName) {
    // A cancel before any opening and one after it: the first must leave the pattern as the name
    // offered next, and the opening in between must put its own name there.
    Cancel(Form1->Button2);
    Open(Fixture("star-house.vdp"));
    Cancel(Form1->Button2);
    ASSERT_EQ(dialogs->fileRequests.size(), 3u);
    for (const vcl::FileDialogRequest& r : dialogs->fileRequests) {
        EXPECT_EQ(r.filters, (QStringList{"Soubor návrhu VDP (*.vdp)", "Všechny soubory (*)"}));
        EXPECT_EQ(r.defaultSuffix, QString());
    }
    EXPECT_EQ(dialogs->fileRequests[1].fileName, "*.vdp");
    EXPECT_EQ(dialogs->fileRequests[2].fileName, Fixture("star-house.vdp"));
}

TEST_F(DesignFileTest, RefusedFilesChangeNothing) {
    // Each file is refused for its length or its first line. A file cut to n lines has indexes 0
    // to n - 1, so the first index missing is n: 352 lines give "out of bounds (352)". A first
    // line that does not read as 1 to 4 gives the message about the type, marked "bad" here
    // because it contains the path. A NUL at the start leaves no lines at all.
    QStringList star = LinesOf(Fixture("star-house.vdp"));
    const struct {
        const char* name;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"empty", "", "List index out of bounds (0)"},
        {"one line", "1\r\n", "List index out of bounds (1)"},
        {"branched 352", JoinCrLf(VerticalWith({}).mid(0, 352)), "List index out of bounds (352)"},
        {"branched 201", JoinCrLf(VerticalWith({}).mid(0, 201)), "List index out of bounds (201)"},
        {"star 277", JoinCrLf(star.mid(0, 277)), "List index out of bounds (277)"},
        {"code 7", JoinCrLf(VerticalWith({{0, "7"}})), "bad"},
        {"code abc", JoinCrLf(VerticalWith({{0, "abc"}})), "bad"},
        {"byte-order mark", "\xEF\xBB\xBF" + JoinCrLf(VerticalWith({})), "bad"},
        {"NUL first", QByteArray(1, '\0') + JoinCrLf(VerticalWith({})),
         "List index out of bounds (0)"},
    };
    // Controls that differ from a fresh program's, so that a change would show.
    df::EnterDesign(df::HorizontalWideband);
    // From the result page back to page 4, the step that every refused opening must leave in
    // place.
    Back();
    const QStringList before = PageState();
    for (const auto& c : cases) {
        // Messages pile up in the list, so it is emptied for each case.
        dialogs->shown.clear();
        const QString path = PathOf("refused.vdp");
        WriteBytes(path, c.bytes);
        Open(path);
        const QString bad =
            "Soubor " + path + " není soubor návrhu: první řádek neudává typ rozvodu 1 až 4.";
        EXPECT_EQ(Exceptions(*dialogs), QStringList{c.error == "bad" ? bad : c.error}) << c.name;
        // The whole state is compared, so a reader that set some controls before it met the
        // missing line would fail here.
        EXPECT_EQ(df::Differences(PageState(), before), QStringList()) << c.name;
        EXPECT_EQ(OpenedFromFile, 0) << c.name;
        EXPECT_EQ(WizardStep, 4) << c.name;
    }
    dialogs->shown.clear();
    // A file that is not there fails before any line is read, with a message of its own.
    Open(PathOf("missing.vdp"));
    EXPECT_EQ(Exceptions(*dialogs), QStringList{"Cannot open file " + PathOf("missing.vdp") + "."});
    EXPECT_EQ(PageState(), before);
}

TEST_F(DesignFileTest, LineEndsExtraLinesAndANulReadAlike) {
    Open(Fixture("vertical-selective.vdp"));
    const QStringList expected = PageState();
    const QByteArray crlf = ReadBytes(Fixture("vertical-selective.vdp"));
    // Both start as copies of the CR LF bytes and differ from them in nothing but the line ends.
    QByteArray lf = crlf, cr = crlf;
    lf.replace("\r\n", "\n");
    cr.replace("\r\n", "\r");
    const std::pair<const char*, QByteArray> cases[] = {
        {"LF", lf},
        {"CR", cr},
        {"no last line end", crlf.chopped(2)},
        {"extra lines", crlf + "7\r\n1\r\n"},
        {"NUL after the last line", crlf + QByteArray("\0"
                                                      "garbage\r\n",
                                                      10)},
    };
    for (const auto& [name, bytes] : cases) {
        WriteBytes(PathOf("variant.vdp"), bytes);
        Open(PathOf("variant.vdp"));
        EXPECT_EQ(df::Differences(PageState(), expected), QStringList()) << name;
    }
    // Needed beside the comparison: a refused file would leave the pages as the opening before set
    // them, and they would look right.
    EXPECT_EQ(Exceptions(*dialogs), QStringList());
}

TEST_F(DesignFileTest, FlagLinesRunTheHandlersThatLayOutThePages) {
    WriteBytes(PathOf("flags.vdp"), JoinCrLf(VerticalWith({
                                        {2, "1"},  // separate antenna cable
                                        {3, "0"},  // head-end: the last "1" wins
                                        {4, "1"},
                                        {5, "1"},
                                        {6, " 1"},    // TV amplifier with fixed gain
                                        {7, "2"},     // not a flag: stays unchecked
                                        {8, "0"},     // channel 1 converted
                                        {13, "1.0"},  // channel 2: direct
                                        {58, "1"},    // FM preamplifier
                                    })));
    Open(PathOf("flags.vdp"));
    EXPECT_EQ(Exceptions(*dialogs), QStringList());
    const TFrame3* p2 = Page2();
    EXPECT_TRUE(p2->CheckBox1->Checked());
    // What is shown tells whether the handler ran: setting the check mark alone would leave the
    // second cable's edit hidden.
    EXPECT_TRUE(vcl::IsShown(p2->Kabel2Text));
    const TFrame5* p4 = Page4();
    EXPECT_TRUE(p4->RB3->Checked());
    EXPECT_FALSE(p4->RB1->Checked() || p4->RB2->Checked());
    // The third head-end has no combiner loss to enter.
    EXPECT_FALSE(vcl::IsShown(p4->SlucovaciUtlumText));
    EXPECT_TRUE(p4->CheckBox1->Checked());
    EXPECT_FALSE(vcl::IsShown(p4->RegulaceText));
    EXPECT_FALSE(p4->CheckBox2->Checked());
    const TFrameKanal* f1 = Page3()->FrameKanal[0];
    EXPECT_TRUE(f1->RadioButton2->Checked());
    EXPECT_TRUE(vcl::IsShown(f1->FrameKanalGB4));
    // A converted channel offers the demultiplexer group in place of the converter.
    EXPECT_FALSE(vcl::IsShown(f1->CheckBox2));
    EXPECT_TRUE(vcl::IsShown(f1->FrameKanalGB3));  // its preamplifier, line 9
    EXPECT_TRUE(Page3()->FrameKanal[1]->RadioButton1->Checked());
    EXPECT_TRUE(vcl::IsShown(Page3()->FrameVKV1->FrameVKVGB3));
}

TEST_F(DesignFileTest, RealLinesGoVerbatimAndZeroLinesOnlyWhereTheDesignReadsThem) {
    // A non-zero line goes into its edit as it stands, even "12abc" for a gap the design does not
    // have. A zero line gives "0" where the design needs the value and an empty edit elsewhere.
    // Each channel has nine lines from 160 on: frequency at 160 and level at 161 for channel 1,
    // then 169 and 170 for channel 2.
    WriteBytes(PathOf("reals.vdp"), JoinCrLf(VerticalWith({
                                        {70, "2,5"},
                                        {71, "0,5"},  // below 1: taken
                                        {72, "-3"},
                                        {73, "12abc"},  // gap 4 of branch 1: none
                                        {161, "0"},     // channel 1's level: read
                                        {169, "0"},     // channel 2's frequency: unused
                                        {170, "abc"},   // ... and so its level
                                        {254, "0"},     // a programme: never required
                                        {342, "0"},     // the combiner loss: read
                                    })));
    Open(PathOf("reals.vdp"));
    const auto& gaps = Form1->Frame21->Frame71->VetevText[0];
    EXPECT_EQ(gaps[0]->Text(), "2,5");
    EXPECT_EQ(gaps[1]->Text(), "0,5");
    EXPECT_EQ(gaps[2]->Text(), "-3");
    EXPECT_EQ(gaps[3]->Text(), "12abc");
    const TFrameKanal* f1 = Page3()->FrameKanal[0];
    const TFrameKanal* f2 = Page3()->FrameKanal[1];
    EXPECT_EQ(f1->KanalUrovenText->Text(), "0");
    EXPECT_EQ(f1->KanalKabelAkHSText->Text(), "0");  // an antenna cable of 0 m
    EXPECT_EQ(f1->KanalPredzesilovacSumCisloText->Text(), "0,5");
    // A frequency of 0 marks the channel as unused, so both its edits stay empty.
    EXPECT_EQ(f2->KanalNosnaNeboKanalText->Text(), "");
    EXPECT_EQ(f2->KanalUrovenText->Text(), "");
    EXPECT_EQ(f1->Demux[0]->Text(), "");
    EXPECT_EQ(f1->KanalKonverzeZesileniText->Text(), "");  // no converter
    EXPECT_EQ(Page4()->SlucovaciUtlumText->Text(), "0");
    EXPECT_EQ(Page3()->FrameKanal[4]->KanalUrovenText->Text(), "");  // no channel 5
    EXPECT_EQ(Page2()->Kabel2Text->Text(), "");                      // one cable only
}

TEST_F(DesignFileTest, DemultiplexerLevelComesOnlyFromItsOwnLine) {
    // Line 168 + 9k is the converter noise figure, which no control shows.
    const struct {
        const char* noiseFigure;
        const char* level;
        const char* shown;
    } cases[] = {{"0", "95", "95"}, {"7", "0", "0"}, {"7", "95", "95"}};
    for (const auto& c : cases) {
        WriteBytes(PathOf("demux.vdp"),
                   JoinCrLf(VerticalWith({{8, "0"}, {168, c.noiseFigure}, {314, c.level}})));
        Open(PathOf("demux.vdp"));
        EXPECT_EQ(Page3()->FrameKanal[0]->Edit1->Text(), c.shown) << c.noiseFigure << c.level;
    }
}

TEST_F(DesignFileTest, FrequenciesAreTakenInMhzWhateverTheEntryModes) {
    // Sets every frame to the modes opposite to those expected, so that the opening has to change
    // each of them. The file holds MHz, and a frame left on channel numbers would take 474 for a
    // channel.
    for (TFrameKanal* f : Page3()->FrameKanal) {
        f->KanalRBK->SetChecked(true);
        f->KanalKonverzeRBK->SetChecked(true);
        f->RadioButton3->SetChecked(true);
    }
    Open(Fixture("vertical-selective.vdp"));
    for (const TFrameKanal* f : Page3()->FrameKanal) {
        EXPECT_TRUE(f->KanalRBN->Checked());
        EXPECT_TRUE(f->KanalKonverzeRBN->Checked());
        EXPECT_TRUE(f->RadioButton4->Checked());
        // The captions have to follow the modes, or the user would read a frequency under the
        // wrong heading.
        EXPECT_EQ(f->Label6->Caption(), "Střední frekvence:");
        EXPECT_EQ(f->ProgrammeUnitLabel[0]->Caption(), "[MHz]");
    }
    // Typed as channel 21 in the design, shown as its centre frequency.
    EXPECT_EQ(Page3()->FrameKanal[0]->KanalNosnaNeboKanalText->Text(), "474");
}

TEST_F(DesignFileTest, OpeningReturnsToTheFirstPage) {
    df::EnterDesign(df::StarHouse);
    // Checked before the opening so that the same check at the end means something: the button was
    // enabled and stayed so.
    EXPECT_TRUE(IsEnabledOwn(Form1->Button4));
    Open(Fixture("vertical-selective.vdp"));
    EXPECT_EQ(WizardStep, 0);
    EXPECT_TRUE(vcl::IsShown(Page0()));
    // Pages that were shown on the way through the design must be hidden again.
    for (QWidget* page : {static_cast<QWidget*>(Page1()), static_cast<QWidget*>(Page4()),
                          static_cast<QWidget*>(Form1->Frame61)})
        EXPECT_FALSE(vcl::IsShown(page));
    // There is nothing before the first page to go back to.
    EXPECT_FALSE(IsEnabledOwn(Form1->ButtonPrev));
    EXPECT_TRUE(IsEnabledOwn(Form1->ButtonNext));
    // The commands stay as they were, as after "Nový".
    EXPECT_TRUE(IsEnabledOwn(Form1->Button1));
    EXPECT_TRUE(IsEnabledOwn(Form1->Button3));
    EXPECT_TRUE(IsEnabledOwn(Form1->Button4));
}

TEST_F(DesignFileTest, BranchCountListAndOutletCountsFollowTheFile) {
    Open(Fixture("star-house.vdp"));
    // Opened twice so that a list that was added to, instead of filled anew, would hold more than
    // 25 entries.
    Open(Fixture("star-house.vdp"));
    EXPECT_EQ(Page1()->PocetVetviCB->Count(), 25);
    // Six branches, counted from index 0.
    EXPECT_EQ(Page1()->PocetVetviCB->ItemIndex(), 5);
    WriteBytes(PathOf("counts.vdp"), JoinCrLf(VerticalWith({{1, "99999999999"},
                                                            {60, "3"},
                                                            {61, "0"},
                                                            {62, "-1"},
                                                            {63, "11"},
                                                            {64, "-99999999999"}})));
    Open(PathOf("counts.vdp"));
    EXPECT_EQ(Page1()->PocetVetviCB->Count(), 10);
    EXPECT_EQ(Page1()->PocetVetviCB->ItemIndex(), -1);
    const auto& lists = Page1()->Frame81->PocetZasuvekCB;
    // An outlet count n selects index n - 1, so 3 gives 2. The other four counts are not in the
    // list and select nothing, while OutletCountCombo keeps the number as read, held to the int
    // range.
    const int indexes[] = {2, -1, -1, -1, -1};
    const int combos[] = {3, 0, -1, 11, -2147483647 - 1};
    for (int b = 0; b < 5; ++b) {
        EXPECT_EQ(lists[b]->ItemIndex(), indexes[b]) << b;
        EXPECT_EQ(OutletCountCombo[b], combos[b]) << b;
    }
    EXPECT_EQ(OpenedFromFile, 1);
}

TEST_F(DesignFileTest, EveryDepartureFromTheFirstPageKeepsTheOpenedCounts) {
    // Three different counts, so that one value spread over all branches would be noticed. They
    // are expected at indexes 1, 2 and 3.
    WriteBytes(PathOf("counts.vdp"), JoinCrLf(VerticalWith({{60, "2"}, {61, "3"}, {62, "4"}})));
    Open(PathOf("counts.vdp"));
    // Leaving page 0 more than once matters, since a page that filled its lists anew on a later
    // visit would lose the counts from the file.
    for (int departure = 0; departure < 3; ++departure) {
        Next();
        ASSERT_EQ(WizardStep, 1);
        const auto& lists = Page1()->Frame81->PocetZasuvekCB;
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(lists[b]->ItemIndex(), b + 1) << departure << " " << b;
        Back();
    }
    EXPECT_TRUE(df::StepToResults());
    EXPECT_EQ(Informations(*dialogs), QStringList());
    // The count must reach the calculation, not just the list.
    EXPECT_EQ(OutletsPerBranch[2], 4);
}

TEST_F(DesignFileTest, OpeningAfterAnotherDesignGivesWhatAFreshProgramShows) {
    const char* files[] = {"vertical-selective.vdp", "star-house.vdp"};
    QStringList fresh[2];
    // Keeps the values of each file before any design has been entered by hand.
    for (int i = 0; i < 2; ++i) {
        Open(Fixture(files[i]));
        fresh[i] = df::PageValues();
    }
    for (df::Design before : {df::HorizontalWideband, df::Vertical2Demultiplexed}) {
        for (int i = 0; i < 2; ++i) {
            // Starts on page 0, where the opening before has put the wizard.
            df::EnterDesign(before);
            Back();
            Open(Fixture(files[i]));
            // Values are compared without positions and visibility. A text left over from the
            // design entered before would show up here.
            EXPECT_EQ(df::Differences(df::PageValues(), fresh[i]), QStringList())
                << df::DesignName(before) << " " << files[i];
        }
    }
    EXPECT_EQ(Exceptions(*dialogs), QStringList());
}

// ---- the round trip ----

class DesignRoundTrip : public DesignFileTest, public ::testing::WithParamInterface<df::Design> {
protected:
    // Enters the design, saves it, and keeps what the results show.
    void SaveEnteredDesign() {
        // Runs in the test's own program, so everything kept here is from before the file is
        // opened. A failed ASSERT ends this helper and not the test.
        df::EnterDesign(GetParam());
        ASSERT_EQ(WizardStep, 5);
        ASSERT_EQ(Exceptions(*dialogs), QStringList());
        // Taken before ResultsState opens the results window, as in ExpectSameResults, so both
        // lists cover the same stretch: the steps to the result page.
        warnings = Informations(*dialogs);
        results = df::ResultsState();
        Save(PathOf("design.vdp"));
        // Messages from entering the design must not be counted again after the opening.
        dialogs->shown.clear();
    }
    // Expects the wizard on page 0 with the design just opened and the message list empty. The
    // warnings have to match too: a design that warned when entered must warn in the same way when
    // it is stepped through from the file.
    void ExpectSameResults() {
        EXPECT_EQ(WizardStep, 0);
        ASSERT_TRUE(df::StepToResults());
        EXPECT_EQ(Exceptions(*dialogs), QStringList());
        EXPECT_EQ(Informations(*dialogs), warnings);
        EXPECT_EQ(df::Differences(df::ResultsState(), results), QStringList());
    }
    // What the entered design showed, filled by SaveEnteredDesign and compared by
    // ExpectSameResults.
    QStringList warnings, results;
};

// The reset clears the entered values, so the results afterwards can come from the file alone.
TEST_P(DesignRoundTrip, OpenedInAResetProgramGivesTheSameResults) {
    SaveEnteredDesign();
    NewDesign();
    Open(PathOf("design.vdp"));
    ExpectSameResults();
    // Saved again, the opened design gives the same file.
    Save(PathOf("again.vdp"));
    // Channels typed by number come back as frequencies, yet the bytes must be equal, because the
    // file holds MHz either way.
    EXPECT_EQ(ReadBytes(PathOf("again.vdp")), ReadBytes(PathOf("design.vdp")));
}

TEST_P(DesignRoundTrip, OpenedInTheMiddleOfAnotherDesignGivesTheSameResults) {
    SaveEnteredDesign();
    NewDesign();
    // The next design in the enum, and the first after the last: StarHouse is 3, and 4 % 4 gives
    // VerticalSelective. The 4 is the number of designs and must grow with them.
    df::EnterDesign(df::Design((GetParam() + 1) % 4));
    // Two steps back lead to page 3, so the file is opened with a foreign design half way through
    // the pages.
    Back();
    Back();
    // Drops the messages the other design gave on its way.
    dialogs->shown.clear();
    Open(PathOf("design.vdp"));
    ExpectSameResults();
}

// Each test is named after its design. GoogleTest needs these names to be unique and not empty, so
// a new design also needs its case in DesignName, which otherwise returns an empty one.
INSTANTIATE_TEST_SUITE_P(Designs, DesignRoundTrip,
                         ::testing::Values(df::VerticalSelective, df::HorizontalWideband,
                                           df::Vertical2Demultiplexed, df::StarHouse),
                         [](const auto& info) { return std::string(df::DesignName(info.param)); });

}  // namespace
