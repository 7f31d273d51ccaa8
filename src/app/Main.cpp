/*
 * Holds the program's start and end and the main window's part of the wizard. StartApplication
 * clears what an earlier start left, prepares the process and builds the windows, the main one
 * first; DestroyApplicationWindows takes them down in reverse. WizardStep is the wizard's
 * position: the handlers here change it and then call ShowWizardPage, which brings pages and
 * buttons into line.
 */
#include "app/Main.h"

#include "app/DesignState.h"
#include "platform/CodePage1250.h"
#include "platform/Exceptions.h"
#include "platform/LookAndFeel.h"
#include "calc/Vypocet.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/Form10.h"
#include "catalogue/Form12.h"
#include "chart/Form11.h"
#include "chart/LevelChart.h"
#include "pages/CableDrawing.h"
#include "pages/ChannelPlan.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Frame3.h"
#include "pages/Frame4.h"
#include "pages/Frame5.h"
#include "pages/Frame8.h"
#include "results/Form15.h"
#include "results/Frame6.h"
#include "wizard/WizardSteps.h"

#include <QApplication>
#include <algorithm>
#include <csignal>
#include <iterator>

TForm1* Form1;
TForm10* Form10;
TForm11* Form11;
TForm12* Form12;
TForm13* Form13;
TForm14* Form14;
TForm15* Form15;

TForm1::TForm1(QWidget* parent) : vcl::TForm(parent) {
    Form1 = this;  // ShowWizardPage below reaches the buttons through Form1
    // The order matters: the bindings and the page table need the components, and ShowWizardPage
    // needs the table.
    CreateComponents();
    BindHandlers();
    QWidget* pages[6] = {Frame11, Frame21, Frame31, Frame41, Frame51, Frame61};
    for (int i = 0; i < 6; ++i)
        WizardPages[i] = pages[i];
    ShowWizardPage();
}

void TForm1::BindHandlers() {
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button6->OnClick = [this] { Button6Click(); };
    Button10->OnClick = [this] { Button10Click(); };
    ButtonPrev->OnClick = [this] { ButtonPrevClick(); };
    ButtonNext->OnClick = [this] { ButtonNextClick(); };
    Frame61->Button1->OnClick = [this] { Frame61Button1Click(); };
}

// Fits all six pages to the panel but shows only the one at WizardStep. The buttons go grey at the
// ends, steps 0 and 5. Form1 and the whole page table must be set before the call.
void ShowWizardPage() {
    for (int i = 0; i < 6; ++i) {
        QWidget* page = WizardPages[i];
        page->setGeometry(Form1->Panel1->contentsRect());
        page->setVisible(i == WizardStep);
    }
    Form1->ButtonPrev->setEnabled(WizardStep > 0);
    Form1->ButtonNext->setEnabled(WizardStep < 5);
}

void TForm1::ButtonPrevClick() {
    // Step 0 stays 0, since -1 would match no page and leave the panel empty.
    if (WizardStep > 0)
        WizardStep = WizardStep - 1;
    ShowWizardPage();
    LoadTopologyPicture();
    DrawBranchCables();
}

void TForm1::Button1Click() {
    const bool yes = vcl::AppDialogs().Question(
        "Dotaz", "Opravdu chcete začít s novým návrhem? Všechny zadané údaje budou ztraceny.");
    if (!yes)
        return;
    WizardStep = 0;
    ShowWizardPage();
    ResetDesign();
}

void TForm1::Button10Click() { Close(); }

void TForm1::Button7Click() { Form13->ShowModal(); }

void TForm1::Button9Click() { Form14->ShowModal(); }

void TForm1::Frame61Button1Click() { Frame61->Button1Click(); }

TForm13::TForm13(QWidget* parent) : vcl::TForm(parent) { CreateComponents(); }

TForm14::TForm14(QWidget* parent) : vcl::TForm(parent) { CreateComponents(); }

void InitialiseApplication() {
    // A write beyond the process's file-size limit then fails as a full disk does,
    // and the failed save is reported, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    vcl::CheckCodePage1250();
    QApplication::setApplicationName("Sovelin");
    vcl::InitialiseLookAndFeel();
}

void CreateApplicationWindows() {
    // When a constructor throws, the language itself frees the object, so only the pointer is left
    // to clear before the exception goes on to the caller.
    try {
        new TForm1();  // the constructor sets Form1
    } catch (...) {
        Form1 = nullptr;  // it pointed at the unfinished window
        throw;
    }
    Form10 = new TForm10();
    Form11 = new TForm11();
    Form12 = new TForm12();
    Form13 = new TForm13();
    Form14 = new TForm14();
    Form15 = new TForm15();
}

namespace {
// Deleting null does nothing, so a window never created or already destroyed may be passed. The
// pointer is cleared after the delete and thus still set while the destructor runs.
template <class T>
void Destroy(T*& window) {
    delete window;
    window = nullptr;
}
}  // namespace

void DestroyApplicationWindows() {
    Destroy(Form15);
    Destroy(Form14);
    Destroy(Form13);
    Destroy(Form12);
    Destroy(Form11);
    Destroy(Form10);
    Destroy(Form1);
    // Cleared once Form1 is gone, as the entries pointed at that window's pages.
    std::fill(std::begin(WizardPages), std::end(WizardPages), nullptr);
}

void ResetProgramState() {
    // The windows go first, so that no control is left to use the state while it is being reset.
    DestroyApplicationWindows();
    ResetDesignState();
    ResetChannelLookupState();
    ResetOutletCountState();
    ResetWizardState();
    ResetCalculationState();
    ResetResultsWindowState();
    ResetChartState();
    ResetCatalogueState();
}

// Needs a living QApplication, because Qt cannot build widgets without one. A second call destroys
// the windows of the first and begins again from the start values.
void StartApplication() {
    ResetProgramState();
    InitialiseApplication();
    CreateApplicationWindows();
    Form1->show();
}

// Returns the body's own result, or 1 after showing what it threw. The catch-all takes exceptions
// not derived from std::exception, which offer no what() text.
int RunStartupGuarded(const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& e) {
        vcl::ShowException(e);
    } catch (...) {
        vcl::ShowExceptionMessage(QString());
    }
    return 1;
}
