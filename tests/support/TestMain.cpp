// Test entry: the application object as the program creates it, offscreen. Every
// test starts from the program's start state (AppTest), so the tests run in one
// process, in any order.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

// A test program run directly, without LSAN_OPTIONS, uses the suppressions too.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" SOVELIN_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    char name[] = "sovelin_tests";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    return RUN_ALL_TESTS();
}
