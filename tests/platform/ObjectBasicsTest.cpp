// The platform's controls as Qt sees them, its look-and-feel set-up, its
// position helpers, and the two ways a modal window ends.
#include "platform/Controls.h"
#include "platform/LookAndFeel.h"
#include "platform/PageControl.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ScrollBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vcl;

namespace {

// metaObject() answers for the nearest class that has its own Q_OBJECT, so a control that lacked
// the macro would report the name of its base. The static_cast to QObject* hides the static type
// and makes qobject_cast work from the run-time type alone. The parent owns the new widget, so
// nothing is deleted here.
template <class T>
void ExpectOwnClassName(QWidget* parent, const char* className) {
    T* w = new T(parent);
    EXPECT_STREQ(w->metaObject()->className(), className);
    EXPECT_EQ(qobject_cast<T*>(static_cast<QObject*>(w)), w);
}

TEST(QtTypes, EachControlReportsItsOwnClass) {
    TForm form;
    ExpectOwnClassName<TButton>(&form, "vcl::TButton");
    ExpectOwnClassName<TCheckBox>(&form, "vcl::TCheckBox");
    ExpectOwnClassName<TRadioButton>(&form, "vcl::TRadioButton");
    ExpectOwnClassName<TComboBox>(&form, "vcl::TComboBox");
    ExpectOwnClassName<TEdit>(&form, "vcl::TEdit");
    ExpectOwnClassName<TLabel>(&form, "vcl::TLabel");
    ExpectOwnClassName<TGroupBox>(&form, "vcl::TGroupBox");
    ExpectOwnClassName<TPanel>(&form, "vcl::TPanel");
    ExpectOwnClassName<TImage>(&form, "vcl::TImage");
    ExpectOwnClassName<TFrame>(&form, "vcl::TFrame");
    ExpectOwnClassName<TForm>(&form, "vcl::TForm");
    ExpectOwnClassName<TPageControl>(&form, "vcl::TPageControl");
    ExpectOwnClassName<TTabSheet>(&form, "vcl::TTabSheet");
    ExpectOwnClassName<TScrollBox>(&form, "vcl::TScrollBox");
    ExpectOwnClassName<TScrollingFrame>(&form, "vcl::TScrollingFrame");
}

TEST(QtTypes, FindChildOfAControlClassSkipsPlainQtWidgets) {
    TForm form;
    auto* plain = new QLineEdit(&form);
    plain->setObjectName("Edit1");
    // Both widgets are called Edit1, so only the class can tell them apart in the lookups below.
    auto* edit = Make<TEdit>(&form, "Edit1", 0, 0, 121, 21);
    EXPECT_EQ(form.findChild<TEdit*>("Edit1"), edit);
    EXPECT_EQ(form.findChildren<TEdit*>().size(), 1);
    EXPECT_EQ(qobject_cast<TEdit*>(plain), nullptr);
}

TEST(LookAndFeel, SettingItUpTwiceLeavesTheSameLook) {
    // Font and style sheet belong to the whole application. They are saved here and put back at
    // the end, and the checks between are EXPECTs, so a failed one still reaches the restoring
    // lines.
    const QFont oldFont = QApplication::font();
    const QString oldSheet = qApp->styleSheet();
    InitialiseLookAndFeel();
    const QFont font = QApplication::font();
    InitialiseLookAndFeel();
    // A set-up that appended its rules on each call would leave a longer sheet than
    // ApplicationStyleSheet() after the second one.
    EXPECT_EQ(qApp->styleSheet(), ApplicationStyleSheet());
    EXPECT_EQ(QApplication::font(), font);
    EXPECT_EQ(font.pixelSize(), 11);
    QApplication::setFont(oldFont);
    qApp->setStyleSheet(oldSheet);
}

TEST(Positions, SetTopKeepsTheLeftEdgeAndTheSize) {
    QWidget parent;
    QWidget* w = new QWidget(&parent);
    w->setGeometry(12, 34, 56, 78);
    SetTop(w, 90);
    EXPECT_EQ(w->geometry(), QRect(12, 90, 56, 78));
}

TEST(Positions, CenterOnScreenPutsTheWindowInTheMiddleOfTheScreen) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    TForm form;
    form.SetClientSize(200, 100);
    CenterOnScreen(&form);
    // pos() is the top-left corner on the screen and rect().center() the offset to the middle,
    // (99, 49) for a 200 x 100 window by QRect's integer rounding. The target is the available
    // geometry, which leaves out task bars and the like.
    EXPECT_EQ(form.pos() + form.rect().center(), screen->availableGeometry().center());
}

TEST(Positions, SetOpaqueFillsTheBackground) {
    QWidget parent;
    TLabel* label = Make<TLabel>(&parent, "Label1", 0, 0, 40, 13);
    // Checked first, so that the fill seen afterwards can only come from SetOpaque.
    ASSERT_FALSE(label->autoFillBackground());
    SetOpaque(label);
    EXPECT_TRUE(label->autoFillBackground());
}

// How the window is closed from inside: by its own script, or left open for the
// dialogs to close.
struct ModalEndCase {
    const char* name;
    bool scripted;
    // Read only for scripted windows; the modal loop row is closed by its timer.
    bool closesItself;
};

const ModalEndCase kModalEnds[] = {
    {"modal loop", false, true},
    {"scripted, closed by the script", true, true},
    {"scripted, left open by the script", true, false},
};

TEST(ModalEnd, OnCloseRunsOnceHoweverTheWindowIsShownModally) {
    for (const ModalEndCase& c : kModalEnds) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs& dialogs = InstallScriptedDialogs();
        TForm form;
        form.setObjectName("Form13");
        form.SetClientSize(200, 100);
        QStringList events;
        form.OnShow = [&] { events << "show"; };
        form.OnClose = [&] { events << "close"; };
        if (c.scripted) {
            // The script is found by the form's object name, so the name must be set before
            // ShowModal. It captures locals by reference, which holds because it runs inside that
            // call.
            dialogs.modalScripts["Form13"] = [&](TForm* f) {
                events << "script";
                if (c.closesItself)
                    f->Close();
            };
            form.ShowModal();
            // The same list is expected whether or not the script called Close(): a window left
            // open is closed for it, and one already closed does not run OnClose again.
            EXPECT_EQ(events, (QStringList{"show", "script", "close"}));
        } else {
            // The timer has to be queued before RunModalLoop, which does not return until the form
            // closes. With a zero delay it fires once the loop handles events, when OnShow has
            // already run.
            QTimer::singleShot(0, &form, [&] { form.Close(); });
            form.RunModalLoop();
            EXPECT_EQ(events, (QStringList{"show", "close"}));
        }
        EXPECT_TRUE(form.isHidden());
    }
}

}  // namespace
