#include "tests/support/CrashedTestReport.h"
#include "tests/support/MissingScreenFailure.h"
#include "tests/support/TestEnvironment.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

// g++ names an AddressSanitizer build with a macro, clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define QV_TEST_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_TEST_LEAK_CHECK 1
#endif
#endif

#if defined(QV_TEST_LEAK_CHECK)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qvtest::CrashedTestReport::install();
    qvtest::MissingScreenFailure::install();
    testing::AddGlobalTestEnvironment(new qvtest::TestEnvironment());
    const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer sets the exit status of a run with reports on the normal way out.
    return result;
#else
    // Pool workers and the transfer thread may still be finishing the last test's blocks: the
    // process ends without static destructors, so they never meet a torn-down singleton. The
    // leak check runs first, as it would at exit.
    std::fflush(nullptr);
#if defined(QV_TEST_LEAK_CHECK)
    __lsan_do_leak_check();
#endif
    std::_Exit(result);
#endif
}
