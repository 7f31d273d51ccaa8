// The windows and frames report their own classes to Qt's type system.
#include "AppFixture.h"

#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "results/Form15.h"
#include "results/Frame29.h"
#include "results/Frame30.h"
#include "results/Frame6.h"

namespace {

// Qt takes the reported name from the nearest class that declares Q_OBJECT. A window without the
// macro would report its base class, and a search by its type would no longer be exact.
TEST_F(AppTest, WindowsAndFramesReportTheirOwnClass) {
    TFrame2* page1 = Form1->Frame21;
    const std::pair<const QObject*, const char*> cases[] = {
        {Form1, "TForm1"},
        {Form13, "TForm13"},
        {Form14, "TForm14"},
        {Form15, "TForm15"},
        {Form1->Frame11, "TFrame1"},
        {page1, "TFrame2"},
        {Form1->Frame31, "TFrame3"},
        {Form1->Frame41, "TFrame4"},
        {Form1->Frame51, "TFrame5"},
        {Form1->Frame61, "TFrame6"},
        {page1->Frame71, "TFrame7"},
        {page1->Frame81, "TFrame8"},
        {page1->Frame91, "TFrame9"},
        {page1->Frame171, "TFrame17"},
        {Form15->Frame291, "TFrame29"},
        {Form15->Frame301, "TFrame30"},
        {Form1->Frame41->FrameKanal[0], "TFrameKanal"},
        {Form1->Frame41->FrameVKV1, "TFrameVKV"},
    };
    // metaObject is virtual, so the name is that of the real class even through a QObject pointer.
    // STREQ compares the characters, where EXPECT_EQ would compare the two addresses.
    for (const auto& [object, className] : cases)
        EXPECT_STREQ(object->metaObject()->className(), className);
    // A frame is found by its own type among the page's children.
    EXPECT_EQ(Form1->findChild<TFrame8*>(), page1->Frame81);
    // The search is recursive, so it finds the channel frames although they sit inside Frame41.
    EXPECT_EQ(Form1->findChildren<TFrameKanal*>().size(), 10);
}

}  // namespace
