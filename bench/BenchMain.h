/*
 * Brings the whole application up before the benchmark library reads its arguments, and takes the
 * windows down on both ways out while the QApplication on the stack still lives.
 */
#pragma once
// The program's start-up for a benchmark: offscreen, scripted dialogs, the seven windows.
#include "app/DesignState.h"
#include "app/Main.h"
#include "platform/ScriptedDialogs.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

inline int RunBenchmarks(int argc, char** argv) {
    // The 0 keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    char name[] = "sovelin_bench";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    vcl::InstallScriptedDialogs();
    StartApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        DestroyApplicationWindows();
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyApplicationWindows();
    return 0;
}
