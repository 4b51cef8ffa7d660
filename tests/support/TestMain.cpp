#include "tests/support/TestEnvironment.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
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
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::_Exit(result);
#endif
}
