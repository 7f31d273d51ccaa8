#pragma once
// A fixture that starts the program as its start-up does, with scripted dialogs,
// and helpers that act as a user does.
#include "app/DesignState.h"
#include "app/Main.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Vcl.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Readable QStrings in failure messages.
void PrintTo(const QString& s, std::ostream* os);

// Shows the page of a step as the wizard does, without reading anything.
void ShowPage(int step);

// The passive parts and amplifiers of a sample design: cable 10 dB/100 m, outlets
// 12, 1.5 and 14 dB, splitters of 4 dB 3 m apart, amplifiers of 30 and 20 dB.
void SetSampleComponents();

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;  // the windows destroyed, every global back at its start
    vcl::ScriptedDialogs* dialogs = nullptr;
    // The catalogue file of the test, never the working directory's.
    QTemporaryDir catalogueDir;
};

namespace user {
void Click(QAbstractButton* button);  // a mouse click in the middle of the button
void Click(vcl::TImage* image);
void Choose(vcl::TComboBox* list, int index);   // picks an item from the drop-down
void Type(QWidget* edit, const QString& text);  // types each character
void Tick(vcl::TCheckBox* box, bool ticked);    // clicks it when its state differs
void Pick(vcl::TRadioButton* radio);            // clicks it when it is not checked
void Key(QWidget* widget, int key, const QString& text = QString(),
         Qt::KeyboardModifiers modifiers = Qt::NoModifier);
}  // namespace user

// Finds a child by its objectName (fails the test when missing).
template <class T>
T* Child(QObject* parent, const char* name) {
    T* w = parent->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << "no child " << name;
    return w;
}
