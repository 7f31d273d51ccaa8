// Test entry: the application object as the program creates it, offscreen.
//
// When more than one test is selected, every test runs in a child process of its
// own (this program again, with a filter naming that one test), several at a time,
// so that no test sees what another left behind; the output of each failing child
// is printed, then a summary. A single selected test and --gtest_list_tests run in
// this process, as CTest runs them.
#include "TestRunner.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A test program run directly, without LSAN_OPTIONS, uses the suppressions too.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" SOVELIN_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

int main(int argc, char** argv) {
    const std::vector<std::string> commandLine(argv, argv + argc);
    ::testing::InitGoogleTest(&argc, argv);
    if (testrun::InParent()) {
        const std::vector<std::string> tests = testrun::SelectedTests();
        if (tests.size() > 1)
            return testrun::RunEachInAChild(tests, commandLine);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    char name[] = "sovelin_tests";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    return RUN_ALL_TESTS();
}
