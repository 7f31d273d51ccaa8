#pragma once
// The main window, the wizard host, and the program's windows.
#include "platform/Controls.h"
#include "platform/Dialogs.h"

#include <functional>

class TFrame1;
class TFrame2;
class TFrame3;
class TFrame4;
class TFrame5;
class TFrame6;
class TForm10;
class TForm11;
class TForm12;
class TForm15;

class TForm1 : public vcl::TForm {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    vcl::TGroupBox* GroupBox1;  // "Soubor"
    vcl::TButton* Button1;      // "Nový"
    vcl::TButton* Button2;      // "Otevřít"
    vcl::TButton* Button3;      // "Uložit"
    vcl::TGroupBox* GroupBox2;  // "Funkce"
    vcl::TButton* Button6;      // "Komponenty"
    vcl::TButton* Button4;      // "Graf"
    vcl::TGroupBox* GroupBox3;  // "Program"
    vcl::TButton* Button10;     // "Konec"
    vcl::TButton* ButtonPrev;   // "< Zpět"
    vcl::TButton* ButtonNext;   // "Další >"
    vcl::TPanel* Panel1;
    vcl::TPanel* Panel2;
    TFrame1* Frame11;
    TFrame2* Frame21;
    TFrame3* Frame31;
    TFrame4* Frame41;
    TFrame5* Frame51;
    TFrame6* Frame61;
    vcl::FileDialogRequest OpenDialog1;
    vcl::FileDialogRequest SaveDialog1;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button6Click();
    void Button7Click();
    void Button9Click();
    void Button10Click();
    void ButtonPrevClick();
    void ButtonNextClick();
    void Frame61Button1Click();

private:
    void CreateComponents();
    void BindHandlers();
};

class TForm13 : public vcl::TForm {
    Q_OBJECT

public:
    explicit TForm13(QWidget* parent = nullptr);
    vcl::TGroupBox* GroupBox1;
    vcl::TLabel* Label1;
    vcl::TRadioButton* RadioButton1;
    vcl::TRadioButton* RadioButton2;
    vcl::TRadioButton* RadioButton3;
    vcl::TRadioButton* RadioButton4;
    vcl::TButton* Button1;

private:
    void CreateComponents();
};

class TForm14 : public vcl::TForm {
    Q_OBJECT

public:
    explicit TForm14(QWidget* parent = nullptr);

private:
    void CreateComponents();
};

extern TForm1* Form1;
extern TForm10* Form10;
extern TForm11* Form11;
extern TForm12* Form12;
extern TForm13* Form13;
extern TForm14* Form14;
extern TForm15* Form15;

// Shows exactly the page of WizardStep and enables the navigation buttons.
void ShowWizardPage();

// Creates the seven windows in start-up order.
void CreateApplicationWindows();
// Deletes the windows that exist, in reverse order, and sets their pointers (and
// the wizard's page table) back to null; run before the application object goes.
void DestroyApplicationWindows();
// What the start-up sets up before the windows: a file-size limit that fails a write
// instead of ending the program, the code page check, the title and the font.
void InitialiseApplication();
// The state before the start-up: no windows, and every global of the program at its
// start value (each subsystem's Reset...State routine). A global added anywhere
// belongs in its subsystem's routine.
void ResetProgramState();
// The start-up: ResetProgramState, the application set up, the seven windows created
// and the main window shown. Run again, it gives a fresh program in the same process.
void StartApplication();
// The start-up's last resort: a failure is shown in the exception dialog and the
// program then ends with status 1.
int RunStartupGuarded(const std::function<int()>& body);
