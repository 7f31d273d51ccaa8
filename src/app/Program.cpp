// The program's entry: the windows are created and the message loop runs.
#include "app/DesignState.h"
#include "app/Main.h"
#include "catalogue/ComponentBase.h"

#include <QApplication>

int main(int, char**) {
    CaptureStartDirectory();  // before any dialog could move the working directory
    CreateCableTile();
    // The program takes nothing from its command line.
    int argc = 1;
    char name[] = "sovelin";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    return RunStartupGuarded([&] {
        InitialiseApplication();
        CreateApplicationWindows();
        Form1->show();
        return app.exec();
    });
}
