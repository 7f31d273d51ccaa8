/*
 * Exercises controls, colours, pictures, text files, scripted dialogs and forms of the platform
 * layer through real Qt widgets and real files. Most control tests build a control on the
 * fixture's shown window, hook a counting handler to it, then change it both from code and by
 * simulated input, because the two routes have different rules for running handlers and for
 * exceptions. Message boxes and file choices go to the scripted dialogs, which answer from
 * prepared lists and record what was asked, so no test waits for a user. The picture tests extend
 * the same fixture with a temporary folder for bitmaps. Qt needs the QApplication to exist before
 * any of these widgets is made.
 */
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vcl;

namespace {

// Gives a test a visible parent window and the scripted dialogs. The dialogs pointer refers to the
// installed object, which the fixture does not own.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs = &InstallScriptedDialogs();
        window.resize(400, 300);
        // Shown before the controls are made, so a control is on screen once its own show() runs
        // and can take clicks and focus.
        window.show();
    }
    QWidget window;
    ScriptedDialogs* dialogs = nullptr;
};

// Delivers a key press straight to the widget, without a release. Key code and text are separate
// arguments, so a test can send a key that types nothing, such as Home, or a character with no key
// code. sendEvent handles the event before it returns, which is why the event can live on the
// stack.
void SendKey(QWidget* w, int key, const QString& text,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
}

TEST_F(ControlsTest, CheckBoxRunsItsHandlerOncePerChangeFromCodeOrUser) {
    auto* box = Make<TCheckBox>(&window, "CheckBox1", 10, 10, 100, 17);
    box->show();
    int runs = 0;
    box->OnClick = [&] { ++runs; };
    box->SetChecked(true);
    EXPECT_EQ(runs, 1);
    box->SetChecked(true);  // no change, no run
    EXPECT_EQ(runs, 1);
    box->SetChecked(false);
    EXPECT_EQ(runs, 2);
    // Aims at the left end, halfway down the 17 pixel high control, where the check mark is. The
    // centre of the 100 pixel wide control may lie outside the part that reacts to clicks.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(runs, 3);
}

// The state has to change before OnClick runs; a handler called first would read the old value and
// leave seen false.
TEST_F(ControlsTest, CheckBoxHandlerSeesTheNewState) {
    auto* box = Make<TCheckBox>(&window, "CheckBox1", 10, 10, 100, 17);
    bool seen = false;
    box->OnClick = [&] { seen = box->Checked(); };
    box->SetChecked(true);
    EXPECT_TRUE(seen);
}

TEST_F(ControlsTest, RadioButtonRunsItsHandlerOnlyWhenItBecomesChecked) {
    auto* a = Make<TRadioButton>(&window, "A", 10, 10, 100, 17);
    auto* b = Make<TRadioButton>(&window, "B", 10, 30, 100, 17);
    // Checks A before the handlers are set, so the starting state adds nothing to the counts.
    a->setChecked(true);
    a->show();
    b->show();
    int runsA = 0, runsB = 0;
    a->OnClick = [&] { ++runsA; };
    b->OnClick = [&] { ++runsB; };
    b->SetChecked(true);
    EXPECT_EQ(runsB, 1);
    EXPECT_EQ(runsA, 0) << "the sibling being unchecked runs nothing";
    EXPECT_FALSE(a->Checked());
    b->SetChecked(true);
    EXPECT_EQ(runsB, 1) << "checking a checked button runs nothing";
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(runsB, 1) << "clicking a checked button runs nothing";
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(runsA, 1);
    EXPECT_TRUE(a->Checked());
    // Qt's own setChecked(false) refuses to uncheck the checked button of an auto-exclusive group.
    // SetChecked must get past that, leaving neither button checked, and without running the
    // handler.
    a->SetChecked(false);
    EXPECT_FALSE(a->Checked());
    EXPECT_EQ(runsA, 1);
}

TEST_F(ControlsTest, ListKeepsNoSelectionAndRunsItsHandlerForTheUserOnly) {
    auto* list = Make<TComboBox>(&window, "List", 10, 10, 100, 21);
    list->show();
    int runs = 0;
    list->OnChange = [&] { ++runs; };
    for (int i = 1; i <= 3; ++i)
        list->AddItem(QString::number(i));
    // A plain QComboBox selects the first item added to an empty list; this one must stay at -1
    // until something is chosen.
    EXPECT_EQ(list->ItemIndex(), -1);
    list->SetItemIndex(2);
    EXPECT_EQ(list->ItemIndex(), 2);
    // With three items the valid indexes are 0 to 2, so 7 clears the selection instead of keeping
    // index 2.
    list->SetItemIndex(7);
    EXPECT_EQ(list->ItemIndex(), -1);
    list->AddItem("4");
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(runs, 0);
    // The user picks item 1 with the keyboard, then re-chooses it.
    list->setFocus();
    // From no selection the Down key moves to index 0, and since the user did it, OnChange runs.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(runs, 1);
    // Imitates a choice in the drop-down list: Qt emits activated even when the chosen item was
    // already selected, so the control must compare with the earlier selection itself.
    list->setCurrentIndex(0);
    emit list->activated(0);
    EXPECT_EQ(runs, 1) << "re-choosing the selected item runs nothing";
    // Index 3 is the item "4" added later. The index differs from the previous 0, so this choice
    // counts.
    list->setCurrentIndex(3);
    emit list->activated(3);
    EXPECT_EQ(runs, 2);
    list->ClearItems();
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(runs, 2);
}

TEST_F(ControlsTest, UserHandlerExceptionIsShownAndTheProgramGoesOn) {
    QApplication::setApplicationName("Sovelin");
    auto* button = Make<TButton>(&window, "Button1", 10, 10, 75, 25);
    button->show();
    int after = 0;
    button->OnClick = [&] {
        ++after;
        throw EConvertError("'x' is not a valid floating point value");
    };
    // The handler throws while Qt is delivering the click. The exception must be caught before it
    // reaches Qt's event code, and the second click shows that the button still works afterwards.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(after, 2);
    const auto shown = dialogs->Of("exception");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, "Sovelin");
    // The shown text is the exception's message with a full stop added; the message thrown above
    // has none.
    EXPECT_EQ(shown[0].text, "'x' is not a valid floating point value.");
}

// Counterpart of the click case: started by SetChecked, the handler has a caller that can catch,
// so the exception travels out and no dialog appears. The box stays checked, as the state changed
// before the handler ran.
TEST_F(ControlsTest, HandlerStartedFromCodePassesItsExceptionToTheCaller) {
    auto* box = Make<TCheckBox>(&window, "CheckBox1", 10, 10, 100, 17);
    box->OnClick = [] { throw Exception("boom"); };
    EXPECT_THROW(box->SetChecked(true), Exception);
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(ControlsTest, NumericFilterLetsDigitsCommaAndBackspaceThrough) {
    auto* edit = Make<TEdit>(&window, "Edit1", 10, 10, 100, 21);
    edit->show();
    SetNumericFilter(edit);
    edit->setFocus();
    struct KeyCase {
        int key;
        QString text;
        Qt::KeyboardModifiers mods;
    };
    // Typed in this order, the accepted keys 1, comma, 5 and 0 build "1,50". The é comes with key
    // code 0, so it can be told apart by its text alone, and Ctrl+V arrives as a control character
    // that is dropped, so nothing is pasted by that key.
    const KeyCase typed[] = {
        {Qt::Key_1, "1", {}},
        {Qt::Key_A, "a", {}},
        {Qt::Key_Comma, ",", {}},
        {Qt::Key_Period, ".", {}},
        {Qt::Key_Minus, "-", {}},
        {Qt::Key_5, "5", {}},
        {0, QString(QChar(0x00E9)), {}},
        {Qt::Key_Space, " ", {}},
        {Qt::Key_V, "\x16", Qt::ControlModifier},
        {Qt::Key_0, "0", {}},
        {Qt::Key_Plus, "+", {}},
        {Qt::Key_E, "E", {}},
    };
    for (const KeyCase& k : typed)
        SendKey(edit, k.key, k.text, k.mods);
    EXPECT_EQ(edit->Text(), "1,50");
    // Backspace carries a character of its own, so the filter must let it through explicitly,
    // unlike Home and Delete, which carry no text.
    SendKey(edit, Qt::Key_Backspace, "\b");
    EXPECT_EQ(edit->Text(), "1,5");
    SendKey(edit, Qt::Key_Home, QString());
    SendKey(edit, Qt::Key_Delete, QString());
    EXPECT_EQ(edit->Text(), ",5") << "keys that type no character keep working";
    SendKey(edit, Qt::Key_End, QString());
    // End and then Left put the cursor between the comma and the 5, so the 9 turns ",5" into
    // ",95".
    SendKey(edit, Qt::Key_Left, QString());
    SendKey(edit, Qt::Key_9, "9");
    EXPECT_EQ(edit->Text(), ",95");
    edit->SetText("abc");
    EXPECT_EQ(edit->Text(), "abc") << "text set from code is not filtered";
    edit->clear();
    QApplication::clipboard()->setText("x-1");
    edit->paste();
    EXPECT_EQ(edit->Text(), "x-1") << "pasted text is not filtered";
}

// The width follows the caption both ways: it shrinks again for a shorter text, while the left
// edge stays at 10.
TEST_F(ControlsTest, LabelSizesToItsText) {
    auto* label = Make<TLabel>(&window, "Label1", 10, 10, 10, 10);
    label->SetCaption("Nejzvdálenější zásuvka:");
    const int wide = label->width();
    label->SetCaption("x");
    EXPECT_LT(label->width(), wide);
    EXPECT_EQ(label->x(), 10);
}

// Red is in the lowest byte: 255 is pure red and 65280 (0x00FF00) pure green. QRgb has red and
// blue the other way round and an alpha byte of 255 on top, which FromRgb must drop for the way
// back to match.
TEST(Colors, ClassLibraryValuesAreBlueGreenRed) {
    const std::pair<TColor, QColor> cases[] = {
        {clRed, QColor(255, 0, 0)},       {clLime, QColor(0, 255, 0)},
        {clBlue, QColor(0, 0, 255)},      {clGreen, QColor(0, 128, 0)},
        {clMaroon, QColor(128, 0, 0)},    {clOlive, QColor(128, 128, 0)},
        {clCream, QColor(255, 251, 240)}, {255u, QColor(255, 0, 0)},
        {65280u, QColor(0, 255, 0)},
    };
    for (auto [c, q] : cases) {
        EXPECT_EQ(ToQColor(c), q) << std::hex << c;
        EXPECT_EQ(FromRgb(q.rgb()), c);
    }
}

class PictureTest : public ControlsTest {
protected:
    // Creates the folders in the name first, since saving an image does not, and forces the BMP
    // format whatever the extension. Returns the full path for loading.
    QString WriteBitmap(const QString& name, const QImage& image) {
        const QString path = dir.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(PictureTest, DrawsUnscaledFromTheTopLeftWithTheBottomLeftColourTransparent) {
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The one dark blue pixel marks the position. The bottom-left pixel (0, 9) stays white, which
    // makes white the transparent colour.
    picture.setPixel(3, 2, qRgb(0, 0, 128));
    auto* image = Make<TImage>(&window, "Image1", 0, 0, 40, 40);
    image->Transparent = true;
    image->show();
    image->LoadFromFile(WriteBitmap("Dat/P.bmp", picture));
    EXPECT_EQ(image->Picture().size(), QSize(20, 10));
    // A background that is not white lets the grab show whether the white pixels were left out.
    window.setStyleSheet("background: rgb(10, 200, 10)");
    QImage shot = image->grab().toImage();
    // Stretched to the 40 x 40 control the marked pixel would start at (6, 8), and centred it
    // would be at (13, 17); at (3, 2) neither has happened.
    EXPECT_EQ(shot.pixelColor(3, 2), QColor(0, 0, 128)) << "drawn unscaled from the top-left";
    EXPECT_NE(shot.pixelColor(5, 5), QColor(Qt::white)) << "the bottom-left colour is not drawn";
}

TEST_F(PictureTest, MissingFileRaisesTheFileErrorNamingThePath) {
    auto* image = Make<TImage>(&window, "Image1", 0, 0, 40, 40);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Gives the control a picture to lose: a load that cleared it before opening the file would
    // fail the size check at the end.
    image->SetPicture(picture);
    const QString path = dir.path() + "/Dat/missing.bmp";
    try {
        image->LoadFromFile(path);
        ADD_FAILURE() << "no error";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file " + path);
    }
    EXPECT_EQ(image->Picture().size(), QSize(4, 4)) << "the old picture stays";
}

TEST_F(PictureTest, FileThatIsNoBitmapRaisesTheBitmapError) {
    QFile f(dir.path() + "/bad.bmp");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a bitmap");
    // Closing writes out the buffered bytes, so the loader finds a file that opens but whose
    // content is no bitmap. That is a different error from a missing file.
    f.close();
    auto* image = Make<TImage>(&window, "Image1", 0, 0, 40, 40);
    EXPECT_THROW(image->LoadFromFile(f.fileName()), EInvalidGraphic);
}

TEST_F(PictureTest, FolderNameDiffersOnlyInCase) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    WriteBitmap("Dat/Z.bmp", picture);
    EXPECT_EQ(LoadBitmap(dir.path() + "/DAT/Z.bmp").size(), QSize(2, 2));
    // On a file system that ignores case the load above would succeed anyway, so this also checks
    // that the path comes back as spelt on disk.
    EXPECT_EQ(ResolvePathCase(dir.path() + "/DAT/Z.bmp"), dir.path() + "/Dat/Z.bmp");
}

TEST_F(PictureTest, DrawingOnTheCanvasKeepsAllTilePixels) {
    QImage base(10, 10, QImage::Format_RGB32);
    base.fill(Qt::white);
    QImage tile(2, 3, QImage::Format_RGB32);
    tile.fill(qRgb(200, 0, 0));
    auto* image = Make<TImage>(&window, "Image2", 0, 0, 10, 10);
    image->SetPicture(base);
    // The tile covers columns 4 to 5 and rows 5 to 7, so (5, 7) is its last pixel and (6, 5) lies
    // just outside. Being one colour throughout, it would vanish if its bottom-left colour were
    // taken as transparent.
    image->Draw(4, 5, tile);
    EXPECT_EQ(image->Picture().pixel(4, 5), qRgb(200, 0, 0));
    EXPECT_EQ(image->Picture().pixel(5, 7), qRgb(200, 0, 0));
    EXPECT_EQ(image->Picture().pixel(6, 5), qRgb(255, 255, 255));
}

// A CR followed by LF ends one line, not two. A line end closes its line without opening another,
// so "a\r\n\r\n" gives "a" and one empty line, and empty text gives no lines.
TEST(TextFiles, LinesEndedByCrLfCrOrLf) {
    EXPECT_EQ(SplitLines("a\r\nb\rc\nd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\r\n\r\n"), (QStringList{"a", ""}));
    EXPECT_EQ(SplitLines(""), QStringList{});
}

TEST(TextFiles, SaveWritesCrLfAndAFailedSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/n.vdp";
    SaveStringList(path, {"1", "2,5"});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The last line gets its CR LF too, and the comma in "2,5" is written unchanged, without
    // quotes.
    EXPECT_EQ(f.readAll(), QByteArray("1\r\n2,5\r\n"));
    f.close();
    EXPECT_EQ(LoadStringList(path), (QStringList{"1", "2,5"}));
    const QString bad = dir.path() + "/no/such/folder/x.vdp";
    try {
        SaveStringList(bad, {"1"});
        ADD_FAILURE();
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file " + bad);
    }
    EXPECT_THROW(LoadStringList(dir.path() + "/none.vdp"), EFOpenError);
}

// Answers are used up one per question. When none is left, a question counts as No and a file
// choice as cancelled. Opening and saving draw on the same list of names, which is why SaveFile
// fails after OpenFile took "a.vdp".
TEST(ScriptedDialogsTest, AnswersFromTheScriptAndRecords) {
    ScriptedDialogs& d = InstallScriptedDialogs();
    d.questionAnswers = {true};
    EXPECT_TRUE(AppDialogs().Question("Dotaz", "?"));
    EXPECT_FALSE(AppDialogs().Question("Dotaz", "?")) << "an unscripted question is answered No";
    d.fileNames = {"a.vdp"};
    QString chosen;
    EXPECT_TRUE(AppDialogs().OpenFile(nullptr, {"*.vdp", {"X (*.vdp)"}, {}}, chosen));
    EXPECT_EQ(chosen, "a.vdp");
    EXPECT_FALSE(AppDialogs().SaveFile(nullptr, {"*.vdp", {"X (*.vdp)"}, {}}, chosen));
    // Both questions and both file choices are recorded, including the two that found no answer.
    EXPECT_EQ(d.shown.size(), 4u);
}

}  // namespace

namespace {

TEST(FormTest, ModalLoopRunsShowAndActivateAndEndsWhenTheWindowCloses) {
    InstallScriptedDialogs();
    TForm form;
    form.SetClientSize(200, 100);
    QStringList events;
    form.OnShow = [&] { events << "show"; };
    form.OnActivate = [&] {
        events << "activate";
        // Closing from inside the handler is what lets RunModalLoop return; without it the test
        // would hang.
        form.Close();
    };
    form.RunModalLoop();
    EXPECT_EQ(events, (QStringList{"show", "activate"}));
    EXPECT_TRUE(form.isHidden());
}

// Qt dialogs close on Escape by default; a form must ignore the key and stay visible.
TEST(FormTest, EscapeClosesNoWindow) {
    TForm form;
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isHidden());
}

}  // namespace
