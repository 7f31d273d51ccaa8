/*
 * Runs each selected test in a process of its own and prints a report in gtest's style. InParent
 * tells the process that hands out tests from its children, SelectedTests picks the names from
 * gtest's flags and the sharding variables, and RunEachInAChild keeps a limited number of children
 * going until the list is done. Each child is this same executable with a filter for one test and
 * its output going to a temporary file. Once the child has ended, its exit status and that output
 * decide the outcome. The flags and the test registry are read here, so InitGoogleTest must have
 * run first.
 */
#include "TestRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testrun {

namespace {

using Clock = std::chrono::steady_clock;

// Set in the environment of every child.
constexpr const char* kChildMarker = "SOVELIN_TEST_CHILD";

// gtest's pattern syntax: '*' any run of characters, '?' any one character.
bool GlobMatches(std::string_view pattern, std::string_view name) {
    // star is the last '*' met and resume the place in name where its run ends. On a mismatch the
    // run grows by one character and matching goes on behind the '*'. For "*b" and "abb" the run
    // grows to "a" and then to "ab", after which the last 'b' matches.
    std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over match an empty run; anything else left over means the name was too short.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// Patterns separated by ':'.
bool AnyMatches(std::string_view patterns, std::string_view name) {
    while (true) {
        const std::size_t colon = patterns.find(':');
        // Without a colon left, substr takes the whole rest as the last pattern.
        if (GlobMatches(patterns.substr(0, colon), name))
            return true;
        if (colon == std::string_view::npos)
            return false;
        patterns.remove_prefix(colon + 1);
    }
}

// "POSITIVE[-NEGATIVE]", an empty positive part selecting every test.
bool FilterSelects(std::string_view filter, std::string_view name) {
    // The first dash ends the positive part, and every pattern after it excludes. "A.*-A.x:A.y"
    // selects suite A without x and y, and "-A.*" everything but suite A.
    const std::size_t dash = filter.find('-');
    std::string_view positive = filter.substr(0, dash);
    if (positive.empty())
        positive = "*";
    if (!AnyMatches(positive, name))
        return false;
    return dash == std::string_view::npos || !AnyMatches(filter.substr(dash + 1), name);
}

bool IsDisabled(std::string_view suite, std::string_view test) {
    auto disabled = [](std::string_view s) {
        // The second test finds the mark behind the instantiation prefix of a parameterised suite,
        // as in "All/DISABLED_Sizes".
        return s.starts_with("DISABLED_") || s.find("/DISABLED_") != std::string_view::npos;
    };
    return disabled(suite) || disabled(test);
}

// Gives the fallback for a variable that is unset, empty, zero, negative, a million or more, or
// followed by other characters, such as "8x". The result is therefore positive whenever the
// fallback is, and the shard count can be used as a divisor.
int EnvNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return fallback;
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    return *end == '\0' && n > 0 && n < 1000000 ? static_cast<int>(n) : fallback;
}

// A plain record that is copied into the running list. Nothing closes output or reaps pid by
// itself: ReadAll closes the file, and the loop in RunEachInAChild waits for the process.
struct Child {
    std::string test;
    pid_t pid = -1;
    int output = -1;  // the child's stdout and stderr
    Clock::time_point start;
};

struct Outcome {
    std::string test;
    bool passed = false;
    // A test that skips itself cleanly has passed set as well, so passed has to be looked at
    // first.
    bool skipped = false;
    std::string why;  // of a failure
    std::string output;
    long long ms = 0;
};

std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        const std::string_view name = entry.substr(0, entry.find('='));
        // The parent has applied the sharding; each child runs its one test and
        // writes no report file, which the next child would overwrite.
        if (name == kChildMarker || name == "GTEST_TOTAL_SHARDS" || name == "GTEST_SHARD_INDEX" ||
            name == "GTEST_SHARD_STATUS_FILE" || name == "GTEST_OUTPUT")
            continue;
        env.emplace_back(entry);
    }
    env.push_back(std::string(kChildMarker) + "=1");
    return env;
}

// The original command line with the filter replaced by the test's name; without
// a report file, which each child would overwrite.
std::vector<std::string> ChildArguments(const std::vector<std::string>& commandLine,
                                        const std::string& test) {
    std::vector<std::string> args;
    for (const std::string& a : commandLine) {
        std::string_view flag(a);
        // Strips the leading dashes, so "--gtest_filter=X" is compared as "gtest_filter=X". For an
        // argument of dashes alone the search finds nothing, and min keeps the cut within its
        // length.
        flag.remove_prefix(std::min(flag.size(), flag.find_first_not_of("-/")));
        // The first argument is the program's name and is kept whatever it looks like.
        if (!args.empty() &&
            (flag.starts_with("gtest_filter=") || flag.starts_with("gtest_output=")))
            continue;
        args.push_back(a);
    }
    args.push_back("--gtest_filter=" + test);
    return args;
}

// The pointers lead into the caller's strings, which must stay unchanged until the spawn is done.
// The null at the end is how the new process finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (std::string& s : strings)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// Returns 0 or the error number.
int Start(Child& child, std::vector<std::string> args, std::vector<std::string>& env) {
    const char* dir = std::getenv("TMPDIR");
    std::string path =
        std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/sovelin-test-XXXXXX";
    // Close-on-exec keeps this file out of the other children; the copies made for descriptors 1
    // and 2 below don't inherit the flag. On failure output stays negative, which tells the caller
    // there is nothing to close.
    child.output = mkostemp(path.data(), O_CLOEXEC);
    if (child.output < 0)
        return errno;
    // The open descriptor keeps the file alive without its name, so nothing is left on disk even
    // when a process is killed.
    unlink(path.c_str());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Both streams share one file and one offset, so their text stays in the order it was written.
    posix_spawn_file_actions_adddup2(&actions, child.output, 1);
    posix_spawn_file_actions_adddup2(&actions, child.output, 2);
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(env);
    child.start = Clock::now();
    // /proc/self/exe starts this same program whatever the working directory or argv[0].
    // posix_spawn returns the error number itself instead of setting errno.
    const int error =
        posix_spawn(&child.pid, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string ReadAll(int fd) {
    std::string text;
    // The child wrote through the same open file, so the shared offset stands at the end of its
    // output.
    lseek(fd, 0, SEEK_SET);
    char buffer[65536];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return text;
}

Outcome Finish(Child& child, int status, bool timedOut, int timeout) {
    Outcome o;
    o.test = child.test;
    o.ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - child.start).count();
    o.output = ReadAll(child.output);
    o.skipped = o.output.find("[  SKIPPED ] 1 test") != std::string::npos;
    // An exit status of 0 is not enough: a test that calls exit(0), or a filter that matches
    // nothing, also ends with it. The summary line shows that the one test really ran.
    const bool ran = o.skipped || o.output.find("[  PASSED  ] 1 test.") != std::string::npos;
    // Comes first because a child that timed out was killed, and would otherwise be reported only
    // by its signal.
    if (timedOut)
        o.why = "timed out after " + std::to_string(timeout) + " s";
    else if (WIFSIGNALED(status))
        o.why = std::string("killed by signal ") + strsignal(WTERMSIG(status));
    else if (WEXITSTATUS(status) != 0)
        o.why = "exit status " + std::to_string(WEXITSTATUS(status));
    else if (!ran)
        o.why = "ran no test";
    o.passed = o.why.empty();
    return o;
}

std::string Tests(std::size_t n) { return std::to_string(n) + (n == 1 ? " test" : " tests"); }

void Report(const Outcome& o) {
    if (o.passed) {
        std::printf("[ %s ] %s (%lld ms)\n", o.skipped ? " SKIPPED" : "      OK", o.test.c_str(),
                    o.ms);
    } else {
        std::printf("[  FAILED  ] %s (%s, %lld ms); its output:\n", o.test.c_str(), o.why.c_str(),
                    o.ms);
        // Written by length and not as a format, so percent signs and null bytes in the output
        // come through unchanged.
        std::fwrite(o.output.data(), 1, o.output.size(), stdout);
        if (!o.output.empty() && o.output.back() != '\n')
            std::printf("\n");
        std::printf("[  FAILED  ] end of the output of %s\n", o.test.c_str());
    }
    std::fflush(stdout);
}

}  // namespace

// A child finds the marker and runs its test itself. Listing tests runs none, so it needs no
// children either.
bool InParent() { return std::getenv(kChildMarker) == nullptr && !GTEST_FLAG_GET(list_tests); }

std::vector<std::string> SelectedTests() {
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool disabledToo = GTEST_FLAG_GET(also_run_disabled_tests);
    const int shards = EnvNumber("GTEST_TOTAL_SHARDS", 1);
    const char* index = std::getenv("GTEST_SHARD_INDEX");
    const int shard = index != nullptr ? std::atoi(index) : 0;
    // Creating this file is how a gtest program tells its caller that it supports sharding. The
    // parent has to do it, since ChildEnvironment removes the variable.
    if (shards > 1)
        if (const char* status = std::getenv("GTEST_SHARD_STATUS_FILE"))
            if (FILE* f = std::fopen(status, "w"))
                std::fclose(f);
    std::vector<std::string> tests;
    int matching = 0;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const ::testing::TestInfo& info = *suite.GetTestInfo(j);
            const std::string name = std::string(info.test_suite_name()) + "." + info.name();
            if (!FilterSelects(filter, name))
                continue;
            if (!disabledToo && IsDisabled(info.test_suite_name(), info.name()))
                continue;
            // Only tests that passed the filters are counted, and they are dealt out in turn: with
            // 3 shards, shard 1 gets the second, fifth and eighth. The count must also rise for
            // tests of other shards, or the shards would not agree on the split.
            if (matching++ % shards == shard)
                tests.push_back(name);
        }
    }
    return tests;
}

int RunEachInAChild(const std::vector<std::string>& tests,
                    const std::vector<std::string>& commandLine) {
    // hardware_concurrency may return 0 when the number is unknown.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int jobs =
        std::min(EnvNumber("SOVELIN_TEST_JOBS", cores), static_cast<int>(tests.size()));
    const int timeout = EnvNumber("SOVELIN_TEST_TIMEOUT", 120);
    const bool failFast = GTEST_FLAG_GET(fail_fast);
    std::vector<std::string> env = ChildEnvironment();
    std::printf("[==========] Running %s, each in a process of its own, %d at a time.\n",
                Tests(tests.size()).c_str(), jobs);
    std::fflush(stdout);

    const Clock::time_point begin = Clock::now();
    std::vector<Child> running;
    std::vector<Outcome> failed;
    std::size_t next = 0;
    int passed = 0, skipped = 0, notRun = 0;
    bool stop = false;
    // After a fail-fast stop no new test starts, but the children already running are still waited
    // for and counted.
    while ((next < tests.size() && !stop) || !running.empty()) {
        while (!stop && next < tests.size() && static_cast<int>(running.size()) < jobs) {
            Child child;
            child.test = tests[next++];
            // A test that can't be started counts as failed. It never enters the running list, so
            // its file is closed here and not by Finish.
            if (const int error = Start(child, ChildArguments(commandLine, child.test), env)) {
                if (child.output >= 0)
                    close(child.output);
                Outcome o;
                o.test = child.test;
                o.why = std::string("could not be started: ") + std::strerror(error);
                Report(o);
                failed.push_back(o);
                stop = failFast;
                continue;
            }
            running.push_back(child);
        }
        bool progressed = false;
        for (auto it = running.begin(); it != running.end();) {
            int status = 0;
            // Taken once, so that both branches below judge the child by the same moment.
            const bool late = Clock::now() - it->start > std::chrono::seconds(timeout);
            // Zero from waitpid means the child is still running. A late child that has just ended
            // is reaped by this call and not killed.
            if (late && waitpid(it->pid, &status, WNOHANG) == 0) {
                kill(it->pid, SIGKILL);
                // Waits for the killed child so that no zombie remains and its output is complete
                // before it is read.
                waitpid(it->pid, &status, 0);
            } else if (!late && waitpid(it->pid, &status, WNOHANG) == 0) {
                ++it;
                continue;
            }
            // A child that exited by itself, even past the limit or just before the kill, is
            // judged by its exit status and not as timed out.
            const Outcome o = Finish(*it, status, late && !WIFEXITED(status), timeout);
            Report(o);
            if (!o.passed) {
                failed.push_back(o);
                stop = stop || failFast;
            } else if (o.skipped) {
                ++skipped;
            } else {
                ++passed;
            }
            it = running.erase(it);
            progressed = true;
        }
        // Sleeps only when no child has ended, so a free place is filled again at once.
        if (!progressed)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Stays 0 unless fail-fast stopped the loop early; tests that could not be started are not
    // among these.
    notRun = static_cast<int>(tests.size() - next);

    const long long ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begin).count();
    std::printf("[==========] %s ran, each in a process of its own. (%lld ms total)\n",
                Tests(tests.size() - notRun).c_str(), ms);
    std::printf("[  PASSED  ] %s.\n", Tests(passed).c_str());
    if (skipped > 0)
        std::printf("[  SKIPPED ] %s.\n", Tests(skipped).c_str());
    if (!failed.empty()) {
        std::printf("[  FAILED  ] %s, listed below:\n", Tests(failed.size()).c_str());
        for (const Outcome& o : failed)
            std::printf("[  FAILED  ] %s (%s)\n", o.test.c_str(), o.why.c_str());
    }
    if (notRun > 0)
        std::printf("[  NOT RUN ] %s, after the first failure.\n", Tests(notRun).c_str());
    std::printf("%d passed, %zu failed", passed, failed.size());
    if (skipped > 0)
        std::printf(", %d skipped", skipped);
    std::printf("\n");
    std::fflush(stdout);
    // Skipped tests don't count as failures, and an empty list of tests gives 0.
    return failed.empty() ? 0 : 1;
}

}  // namespace testrun
