/*
 * Starts the program afresh for each test and resets its state afterwards. The scripted dialogs
 * and the catalogue directory are in place before StartApplication runs, so start-up already uses
 * them. The user helpers go through real Qt events: Tick and Pick end in Click, and Type sends its
 * characters through Key.
 */
#include "AppFixture.h"

#include "catalogue/ComponentBase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

void AppTest::SetUp() {
    dialogs = &vcl::InstallScriptedDialogs();
    ASSERT_TRUE(catalogueDir.isValid());
    SetCatalogueDirectory(catalogueDir.path());
    StartApplication();
}

void AppTest::TearDown() { ResetProgramState(); }

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

void ShowPage(int step) {
    WizardStep = step;
    ShowWizardPage();
}

void SetSampleComponents() {
    NetworkInputs.DistributionCableAttenuation = 10.0;
    NetworkInputs.TerminalOutletLoss = 12.0;
    NetworkInputs.ThroughOutletLoss = 1.5;
    NetworkInputs.ThroughOutletTapLoss = 14.0;
    NetworkInputs.SplitterLoss1 = 4.0;
    NetworkInputs.SplitterSpacing = 3.0;
    TvAmplifier = {30.0, 6.0, 110.0, 20.0};
    FmAmplifier = {20.0, 6.0, 110.0, 20.0};
}

namespace user {

// A click toggles the box, so clicking one already in the wanted state would undo it.
void Tick(vcl::TCheckBox* box, bool ticked) {
    if (box->Checked() != ticked)
        Click(box);
}

void Pick(vcl::TRadioButton* radio) {
    if (!radio->Checked())
        Click(radio);
}

void Click(QAbstractButton* button) {
    // The assertion only leaves Click; the calling test runs on with the failure recorded.
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    // Close to the left edge, where the indicator sits. Qt ignores a click on the empty space
    // beside a check box's label.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

void Click(vcl::TImage* image) {
    QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void Choose(vcl::TComboBox* list, int index) {
    ASSERT_TRUE(list->isVisible() && list->isEnabled()) << list->objectName().toStdString();
    // What the drop-down does when the user picks an item.
    list->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user.
    emit list->activated(index);
}

void Type(QWidget* edit, const QString& text) {
    for (QChar c : text)
        Key(edit, 0, QString(c));
}

void Key(QWidget* widget, int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

}  // namespace user
