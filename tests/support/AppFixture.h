#pragma once
// A fixture that starts the program as its start-up does, with scripted dialogs,
// and helpers that act as a user does.
#include "app/DesignState.h"
#include "app/Main.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Vcl.h"

#include <gtest/gtest.h>

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    vcl::ScriptedDialogs* dialogs = nullptr;
};

namespace user {
void Click(QAbstractButton* button);   // a mouse click in the middle of the button
void Click(vcl::TImage* image);
void Choose(vcl::TComboBox* list, int index);   // picks an item from the drop-down
void Type(QWidget* edit, const QString& text);  // types each character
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
