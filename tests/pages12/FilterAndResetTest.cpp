// The numeric key filter of pages 1 and 2, and the reset of "Nový" on these pages.
#include "AppFixture.h"

#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Frame3.h"

#include <QClipboard>
#include <QGuiApplication>
#include <vector>

using vcl::IsShown;

namespace {

std::vector<vcl::TEdit*> NumericEdits() {
    std::vector<vcl::TEdit*> edits;
    TFrame2* p1 = Form1->Frame21;
    for (vcl::TEdit* e : p1->Frame91->StarEdit)
        edits.push_back(e);
    for (auto& branch : p1->Frame71->VetevText)
        for (vcl::TEdit* e : branch)
            edits.push_back(e);
    for (vcl::TEdit* e : p1->Frame171->VzdalenostText)
        edits.push_back(e);
    edits.push_back(p1->Frame171->VzdalenostSpolecnaText);
    TFrame3* p2 = Form1->Frame31;
    for (vcl::TEdit* e :
         {p2->VzdalenostodHSkRText, p2->VzdalenostodRkRText, p2->Kabel1Text, p2->Kabel2Text,
          p2->KoncovaUtlumText, p2->PrubeznaPruchoziText, p2->PrubeznaVazebniText, p2->Param1Text,
          p2->Param2aText, p2->Param2bText})
        edits.push_back(e);
    for (vcl::TEdit* e : p2->VzdalenostodRkUZText)
        edits.push_back(e);
    return edits;
}

using FilterTest = AppTest;

TEST_F(FilterTest, EveryEditOfPagesOneAndTwoLetsOnlyDigitsAndTheCommaThrough) {
    const std::vector<vcl::TEdit*> edits = NumericEdits();
    ASSERT_EQ(edits.size(), 25u + 90u + 11u + 20u);
    // Letters, a full stop, a minus, a blank, characters above 127 and control
    // characters (Ctrl+V sends 0x16, Enter 0x0D) are swallowed.
    const QString typed = QString("1a2.,-3 é\u00A0x") + QChar(0x16) + QChar(0x0D) + "09,";
    for (vcl::TEdit* e : edits) {
        user::Type(e, typed);
        ASSERT_EQ(e->Text(), "12,309,") << e->objectName().toStdString();
    }
}

TEST_F(FilterTest, EditingKeysStillWorkAndTextFromCodeOrPasteIsNotFiltered) {
    vcl::TEdit* e = Form1->Frame31->Kabel1Text;
    user::Type(e, "123,4");
    user::Key(e, Qt::Key_Backspace, "\b");
    EXPECT_EQ(e->Text(), "123,");
    user::Key(e, Qt::Key_Home);
    user::Key(e, Qt::Key_Delete);
    EXPECT_EQ(e->Text(), "23,");
    user::Key(e, Qt::Key_Right);
    user::Type(e, "9");
    EXPECT_EQ(e->Text(), "293,");
    user::Key(e, Qt::Key_End);
    user::Type(e, "5");
    EXPECT_EQ(e->Text(), "293,5");
    user::Key(e, Qt::Key_Left);
    user::Key(e, Qt::Key_Left);
    user::Key(e, Qt::Key_Backspace, "\b");
    EXPECT_EQ(e->Text(), "29,5");
    // Ctrl+V arrives as the character 0x16 and is swallowed with it.
    QGuiApplication::clipboard()->setText("x.-1");
    user::Key(e, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    EXPECT_EQ(e->Text(), "29,5");

    e->SetText("abc.-");
    EXPECT_EQ(e->Text(), "abc.-");
    if (QGuiApplication::clipboard()->text() == "x.-1") {
        e->SetText(QString());
        e->paste();
        EXPECT_EQ(e->Text(), "x.-1");
    }
}

// On X11 the Delete key arrives with the text "\x7f", which is no typed character
// for the filter; the edit's own key filter still has to let the key through.
TEST_F(FilterTest, DeleteKeyWithItsX11TextStillDeletes) {
    vcl::TEdit* e = Form1->Frame31->Kabel1Text;
    user::Type(e, "12");
    user::Key(e, Qt::Key_Home);
    user::Key(e, Qt::Key_Delete, QString(QChar(0x7F)));
    EXPECT_EQ(e->Text(), "2");
}

class ResetTest : public AppTest {};

TEST_F(ResetTest, NovyReturnsPagesOneAndTwoToTheirDefaults) {
    TFrame2* p1 = Form1->Frame21;
    TFrame3* p2 = Form1->Frame31;
    user::Click(Form1->ButtonNext);
    p1->PocetVetviCB->ClearItems();
    for (int i = 1; i <= 10; ++i)
        p1->PocetVetviCB->AddItem(QString::number(i));
    user::Choose(p1->PocetVetviCB, 2);
    user::Click(p1->RadioButton4);
    for (int b = 0; b < 3; ++b)
        user::Choose(p1->Frame81->PocetZasuvekCB[b], 3);
    user::Click(p1->RadioButton1);
    for (vcl::TEdit* e : NumericEdits())
        e->SetText("1");
    p2->VyberVetveCB->AddItem("1");
    p2->VyberVetveCB->SetItemIndex(0);
    p2->CheckBox1->SetChecked(true);
    ASSERT_TRUE(IsShown(p1->Frame71));
    ASSERT_TRUE(IsShown(p1->Frame81->PocetZasuvekCB[2]));

    Form1->Button1->setEnabled(true);  // as leaving page 0 enables "Nový"
    dialogs->questionAnswers.push_back(true);
    user::Click(Form1->Button1);

    EXPECT_EQ(WizardStep, 0);
    EXPECT_EQ(BranchCount, 0);
    EXPECT_EQ(p1->PocetVetviCB->ItemIndex(), -1);
    for (vcl::TComboBox* list : p1->Frame81->PocetZasuvekCB)
        EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_TRUE(p1->RadioButton5->Checked());
    EXPECT_FALSE(p1->RadioButton4->Checked());
    EXPECT_TRUE(p1->RadioButton2->Checked());
    EXPECT_FALSE(p1->RadioButton1->Checked());
    for (vcl::TEdit* e : NumericEdits())
        EXPECT_TRUE(e->Text().isEmpty()) << e->objectName().toStdString();
    EXPECT_EQ(p2->VyberVetveCB->ItemIndex(), -1);
    EXPECT_FALSE(p2->CheckBox1->Checked());

    // The handlers the reset sets off lay the pages out for the defaults.
    for (int k = 2; k <= 10; ++k) {
        EXPECT_FALSE(IsShown(p1->Frame81->PocetZasuvekCB[k - 1])) << k;
        EXPECT_FALSE(IsShown(p1->Frame81->Label[k - 1])) << k;
    }
    EXPECT_EQ(p1->Frame81->Label1->Caption(), "Počet zásuvek:");
    EXPECT_FALSE(IsShown(p1->Frame71));
    EXPECT_TRUE(IsShown(p1->Frame171));
    EXPECT_TRUE(IsShown(p1->Frame171->VzdalenostSpolecnaText));
    EXPECT_FALSE(IsShown(p2->Kabel2Text));
    EXPECT_FALSE(IsShown(p2->SpeedButton4));
}

}  // namespace
