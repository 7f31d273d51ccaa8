// The program's entry: the windows are created and the message loop runs.
#include "app/Main.h"
#include "catalogue/ComponentBase.h"

#include <QApplication>

int main(int, char**) {
    CaptureStartDirectory();  // before any dialog could move the working directory
    // The program takes nothing from its command line.
    int argc = 1;
    char name[] = "sovelin";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const int status = RunStartupGuarded([&] {
        StartApplication();
        return app.exec();
    });
    DestroyApplicationWindows();
    return status;
}
