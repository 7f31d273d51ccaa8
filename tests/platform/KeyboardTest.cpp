// The keyboard in the windows: Enter presses the focused button, Tab leaves the grid.
#include "AppFixture.h"

#include "catalogue/CatalogueState.h"
#include "catalogue/Form10.h"
#include "catalogue/Form12.h"
#include "chart/Form11.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <functional>

using namespace vcl;

namespace {

// What a held key sends: one press, repeated presses, one release.
void HoldKey(QWidget* w, int key, Qt::KeyboardModifiers mods, int repeats) {
    // Sends repeats + 1 presses: with 5 repeats there are six, the first a real press and the
    // other five flagged as auto-repeat.
    for (int i = 0; i <= repeats; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, mods, QString(), i > 0);
        QApplication::sendEvent(w, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(w, &release);
}

// One focused button in a shown window, with a handler that counts its runs. A test may replace
// the handler, since the button reads it when pressed.
class ButtonKeys : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs = &InstallScriptedDialogs();
        window.resize(300, 100);
        button = Make<TButton>(&window, "Button1", 10, 10, 75, 25);
        button->OnClick = [this] { ++runs; };
        window.show();
        button->setFocus();
    }
    QWidget window;
    TButton* button = nullptr;
    int runs = 0;
    ScriptedDialogs* dialogs = nullptr;
};

// A key with its modifiers and the number of handler runs one press of it must cause. The window
// test at the end uses it as well.
struct KeyCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers mods;
    int runs;
};

// Enter works without Ctrl or Shift. Keypad Enter arrives with KeypadModifier set, so a check for
// "no modifiers at all" would wrongly reject it.
TEST_F(ButtonKeys, EnterAndSpacePressTheFocusedButtonOnce) {
    const KeyCase cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, 1},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"Space", Qt::Key_Space, Qt::NoModifier, 1},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, 0},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, 0},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        runs = 0;
        QTest::keyClick(button, static_cast<Qt::Key>(c.key), c.mods);
        EXPECT_EQ(runs, c.runs);
    }
}

// A held key is six presses and one release but must run the handler once. The second hold brings
// the total to 2, so the first must leave nothing behind that blocks the next.
TEST_F(ButtonKeys, HeldEnterPressesTheButtonOnce) {
    HoldKey(button, Qt::Key_Return, Qt::NoModifier, 5);
    EXPECT_EQ(runs, 1);
    HoldKey(button, Qt::Key_Enter, Qt::KeypadModifier, 5);
    EXPECT_EQ(runs, 2);
}

TEST_F(ButtonKeys, EnterRunsTheHandlerInsideTheExceptionGuard) {
    QApplication::setApplicationName("Sovelin");
    // Replaces the fixture's counting handler, so it has to count for itself before it throws.
    button->OnClick = [this] {
        ++runs;
        throw EConvertError("'x' is not a valid floating point value");
    };
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    // Two runs and two recorded dialogs show that a press by key is guarded like a click, and that
    // the first exception does not stop the second key.
    EXPECT_EQ(runs, 2);
    const auto shown = dialogs->Of("exception");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "'x' is not a valid floating point value.");
}

// A dialog presses its default button on Enter unless the focused button takes it.
TEST(ButtonKeysInADialog, EnterPressesTheFocusedButtonAndNotAlsoTheDefault) {
    QDialog dialog;
    auto* other = Make<TButton>(&dialog, "Other", 10, 10, 75, 25);
    auto* ok = Make<TButton>(&dialog, "Ok", 100, 10, 75, 25);
    // Makes Ok the button the dialog itself presses when an Enter key event reaches it unhandled.
    ok->setDefault(true);
    int otherRuns = 0, okRuns = 0;
    other->OnClick = [&] { ++otherRuns; };
    ok->OnClick = [&] { ++okRuns; };
    dialog.show();
    struct DialogCase {
        const char* what;
        TButton* focused;
        int key;
        Qt::KeyboardModifiers mods;
        int otherRuns, okRuns;
    };
    const DialogCase cases[] = {
        {"Return on another button", other, Qt::Key_Return, Qt::NoModifier, 1, 0},
        {"keypad Enter on another button", other, Qt::Key_Enter, Qt::KeypadModifier, 1, 0},
        {"Return on the default button", ok, Qt::Key_Return, Qt::NoModifier, 0, 1},
        {"keypad Enter on the default button", ok, Qt::Key_Enter, Qt::KeypadModifier, 0, 1},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.what);
        otherRuns = okRuns = 0;
        c.focused->setFocus();
        // Holds the key for four presses. The focused button must also consume the repeats it does
        // not act on: a repeat passed on to the dialog would press Ok and make okRuns 1 where 0 is
        // expected.
        HoldKey(c.focused, c.key, c.mods, 3);
        EXPECT_EQ(otherRuns, c.otherRuns);
        EXPECT_EQ(okRuns, c.okRuns);
    }
}

// The program with a catalogue of every category.
class WindowKeys : public AppTest {
protected:
    // The base class must be set up first, since the file goes into its catalogue folder.
    // QFile::copy does not overwrite, so a base.dat already there fails the set-up.
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(QFile::copy(QString(SOVELIN_FIXTURES) + "/catalogue/every-category.dat",
                                QDir(catalogueDir.path()).filePath("base.dat")));
    }
    // Runs `inside` while the window of that name is shown modally.
    void While(const char* window, std::function<void()> inside) {
        // Nothing runs yet: the script is stored under the window's name and called when that
        // window is shown. A later call for the same name replaces it. The function is copied, but
        // locals it captured by reference must still exist when the window opens.
        dialogs->modalScripts[window] = [inside](TForm*) { inside(); };
    }
    // Counts the recorded modal showings with this name since the record was last cleared.
    int Showings(const char* window) const {
        int n = 0;
        for (const ShownDialog& d : dialogs->Of("modal"))
            n += d.text == window;
        return n;
    }
};

// The key goes to the widget that has the window's focus, as the user's key does.
void PressKey(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* focused = window->focusWidget();
    // A failed ASSERT leaves this helper but not its caller, so the test goes on and its own
    // expectations fail too.
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, static_cast<Qt::Key>(key), mods);
}

QString FocusName(QWidget* window) {
    QWidget* focused = window->focusWidget();
    // Returns a readable placeholder instead of an empty name, so a lost focus shows up in the
    // comparison.
    return focused ? focused->objectName() : QString("<none>");
}

TEST_F(WindowKeys, TabMovesFromTheCatalogueGridToTheNeighbouringControls) {
    struct TabCase {
        const char* what;
        bool insertOpening;  // "Vložit" is enabled only then
        int key;
        Qt::KeyboardModifiers mods;
        QString focused;  // the control with the focus after each press
    };
    // Qt reports Shift+Tab as Key_Backtab, but Key_Tab with the Shift modifier can arrive too, so
    // both must move backwards.
    const TabCase cases[] = {
        {"Tab", false, Qt::Key_Tab, Qt::NoModifier, "Button15 ComboBox1 Button7 Button1"},
        {"Tab, inserting", true, Qt::Key_Tab, Qt::NoModifier,
         "Button15 ComboBox1 Button7 Button12"},
        {"Shift+Tab", false, Qt::Key_Backtab, Qt::ShiftModifier, "Button11 Button10"},
        {"Tab with Shift", false, Qt::Key_Tab, Qt::ShiftModifier, "Button11"},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList seen;
        // Starts at -1 so that a script that never ran fails the check for column 0 below.
        int currentColumn = -1;
        // Runs later, when one of the calls after it opens the catalogue. An ASSERT that fails in
        // here ends just the script; the incomplete list of names then fails the comparison.
        While("Form10", [&] {
            TStringGrid* grid = Form10->StringGrid1;
            ASSERT_GT(grid->RowCount(), 1) << "the grid lists a record";
            grid->setFocus();
            ASSERT_EQ(Form10->focusWidget(), grid);
            // The number of presses comes from the expected names: four names mean four presses,
            // each recorded by the control it reached.
            const qsizetype presses = c.focused.split(' ').size();
            for (qsizetype i = 0; i < presses; ++i) {
                PressKey(Form10, c.key, c.mods);
                seen << FocusName(Form10);
            }
            currentColumn = grid->currentIndex().column();
        });
        // Opening the catalogue to insert enables one more button, so the fourth Tab ends on
        // Button12 instead of Button1.
        if (c.insertOpening)
            CatalogueInsert(1);
        else
            user::Click(Form1->Button6);
        EXPECT_EQ(seen.join(" "), c.focused);
        EXPECT_EQ(currentColumn, 0) << "Tab moved no cell of the grid";
    }
}

// Counts the runs of a button's handler while still running the window's own.
class CountedHandler {
public:
    // Keeps a copy of the window's handler and puts the counting one in its place until the
    // destructor restores it. The button must outlive this object.
    explicit CountedHandler(TButton* button) : button_(button), own_(button->OnClick) {
        button_->OnClick = [this] {
            // Counts before calling the window's handler, so a run is counted even if that handler
            // throws.
            ++runs;
            if (own_)
                own_();
        };
    }
    ~CountedHandler() { button_->OnClick = own_; }
    // The installed handler holds a pointer to this object. A copy would restore the button on its
    // own destruction while the original still expects to be counting, so copying is ruled out.
    CountedHandler(const CountedHandler&) = delete;
    CountedHandler& operator=(const CountedHandler&) = delete;
    int runs = 0;

private:
    TButton* button_;
    Handler own_;
};

TEST_F(WindowKeys, EnterOnAFocusedButtonOfEachWindowRunsItsHandlerOnce) {
    // Describes one button: how to reach its window, how to find it and how to tell that its
    // handler did its work. Buttons are given as functions, so the table itself touches no form;
    // they are looked up when the key is pressed.
    struct EnterCase {
        const char* what;
        int page;            // the wizard's page
        const char* window;  // the modal window the button is on; none: the main window
        std::function<TButton*()> button;
        std::function<void()> open;  // shows the modal window
        std::function<bool()> done;  // what the handler did
    };
    const auto browse = [] { user::Click(Form1->Button6); };
    const EnterCase cases[] = {
        {"Další >", 0, nullptr, [] { return Form1->ButtonNext; }, nullptr,
         [] { return WizardStep == 1; }},
        {"< Zpět", 2, nullptr, [] { return Form1->ButtonPrev; }, nullptr,
         [] { return WizardStep == 1; }},
        {"Storno of the catalogue", 0, "Form10", [] { return Form10->Button15; }, browse,
         [] { return Form10->isHidden(); }},
        {"Přidat of the catalogue", 0, "Form10", [] { return Form10->Button9; }, browse,
         [this] { return Showings("Form12") == 1; }},
        {"Storno of the editor", 0, "Form12", [] { return Form12->Button2; },
         [this, browse] {
             // The editor opens from inside the catalogue. The loop has already stored the press
             // under Form12; this adds a script for Form10 that clicks Button9, which shows Form12
             // and so runs the press there.
             While("Form10", [] { user::Click(Form10->Button9); });
             browse();
         },
         [] { return Form12->isHidden(); }},
        {"Zavřít of the chart", 0, "Form11", [] { return Form11->Button1; },
         [] { Form11->ShowModal(); }, [] { return Form11->isHidden(); }},
    };
    const KeyCase keys[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, 1},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
    };
    for (const KeyCase& key : keys) {
        for (const EnterCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + key.what);
            // Sets the page the case starts from: the two wizard buttons must both end on step 1,
            // coming from 0 and from 2.
            ShowPage(c.page);
            // Lets Showings count this case alone, as the editor is opened by more than one case.
            dialogs->shown.clear();
            // A press that never happens leaves -1 and false, so a window that failed to open
            // cannot pass as a success.
            int runs = -1;
            bool done = false;
            // Runs directly for the main window and as a script for a modal one. The count and the
            // result are read before the counting handler is taken off again.
            const auto press = [&] {
                TButton* button = c.button();
                CountedHandler counted(button);
                button->setFocus();
                PressKey(button->window(), key.key, key.mods);
                runs = counted.runs;
                done = c.done();
            };
            if (c.window) {
                While(c.window, press);
                c.open();
                // The stored scripts refer to this round's local variables. Left in place, the
                // editor's script would run again when Button9 opens Form12 in the keypad round,
                // after those variables are gone.
                dialogs->modalScripts.clear();
            } else {
                press();
            }
            EXPECT_EQ(runs, key.runs);
            EXPECT_TRUE(done);
        }
    }
}

}  // namespace
