#pragma once
// Runs the selected tests of this program each in a child process of its own.
#include <string>
#include <vector>

namespace testrun {

// False in a child this runner started, and while tests are only listed.
bool InParent();

// The full names ("Suite.Test", "Prefix/Suite.Test/Param") of the tests that
// --gtest_filter, the disabled-test rule and sharding select, in registration order.
// Call after InitGoogleTest.
std::vector<std::string> SelectedTests();

// Runs each test in a child: this program with its original command line (argv[0]
// first), the filter replaced by the test's name. Up to SOVELIN_TEST_JOBS children at a time
// (default: the number of cores), each ended after SOVELIN_TEST_TIMEOUT seconds (default 120).
// Prints the output of each failing child and a summary; returns 0 when all passed.
int RunEachInAChild(const std::vector<std::string>& tests,
                    const std::vector<std::string>& commandLine);

}  // namespace testrun
