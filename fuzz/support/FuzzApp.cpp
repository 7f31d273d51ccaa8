/*
 * Keeps one QApplication behind the app pointer; while that is null, a start builds application
 * and windows.
 */
#include "FuzzApp.h"

#include "app/DesignState.h"
#include "app/Main.h"

#include <QApplication>
#include <cstdlib>

namespace {
QApplication* app = nullptr;
}  // namespace

vcl::ScriptedDialogs& StartFuzzApplication() {
    if (app == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Static, because QApplication refers to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "sovelin_fuzz";
        static char* argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        StartApplication();
    }
    return vcl::InstallScriptedDialogs();
}

void StopFuzzApplication() {
    DestroyApplicationWindows();
    delete app;
    app = nullptr;
}
