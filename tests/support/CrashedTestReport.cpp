#include "tests/support/CrashedTestReport.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <string>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QV_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                         \
    __has_feature(undefined_behavior_sanitizer)
#define QV_TEST_SANITIZED 1
#endif
#endif

#if defined(QV_TEST_SANITIZED)
#include <sanitizer/common_interface_defs.h>
#endif

namespace qvtest {

namespace {

// Written before each case and read by a signal handler, which may only write out what is there.
char gLine[1024];
volatile std::sig_atomic_t gLineLength = 0;

void writeLine() {
    const auto length = static_cast<size_t>(gLineLength);
    if (length == 0) return;
    // Nothing is left to do about a short write of a dying process.
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, gLine, length);
}

void onFatalSignal(int signal) {
    writeLine();
    // The handler was installed to run once: the signal now ends the process as it would have.
    std::raise(signal);
}

} // namespace

void CrashedTestReport::install() {
    testing::UnitTest::GetInstance()->listeners().Append(new CrashedTestReport());
#if defined(QV_TEST_SANITIZED)
    // A sanitizer's report ends the process through its own handlers, which call this last.
    __sanitizer_set_death_callback(&writeLine);
    const int signals[] = {SIGABRT};
#else
    const int signals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
#endif
    struct sigaction action {};
    action.sa_handler = &onFatalSignal;
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
    sigemptyset(&action.sa_mask);
    for (int signal : signals)
        sigaction(signal, &action, nullptr);
}

void CrashedTestReport::OnTestStart(const testing::TestInfo& test) {
    gLineLength = 0;
    const std::string line =
        std::string("[  CRASHED ] ") + test.test_suite_name() + "." + test.name() + "\n";
    const size_t length = std::min(line.size(), sizeof gLine);
    std::memcpy(gLine, line.data(), length);
    gLineLength = static_cast<std::sig_atomic_t>(length);
}

void CrashedTestReport::OnTestEnd(const testing::TestInfo&) {
    gLineLength = 0;
}

} // namespace qvtest
