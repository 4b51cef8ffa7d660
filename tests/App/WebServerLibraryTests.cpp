/*
 * Checks that one shared web server library hands out servers that bind the loopback address, and
 * that a library which cannot be loaded or lacks the factory function is reported by name.
 */
#include "App/Web/WebServer.h"
#include "App/Web/WebServerLibrary.h"
#include "tests/support/LibraryLoadFailure.h"

#include <gtest/gtest.h>

namespace {

TEST(WebServerLibrary, LoadsOnceAndMakesServersThatBindTheLoopback) {
    const WebServerLibrary& library = WebServerLibrary::shared();
    EXPECT_EQ(&library, &WebServerLibrary::shared());
    auto first = library.makeServer();
    auto second = library.makeServer();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Port 0 lets the system pick a free port; bind answers with its number, or with 0 on failure.
    const uint16_t port = first->bind("127.0.0.1", 0);
    ASSERT_NE(port, 0);
    EXPECT_EQ(second->bind("127.0.0.1", port), 0) << "the port is taken";
}

using qvtest::LibraryLoadFailure;

class WebServerLibraryFailure : public testing::TestWithParam<LibraryLoadFailure> {};

TEST_P(WebServerLibraryFailure, ThrowsNamingWhatIsMissing) {
    qvtest::expectLoadFailure(GetParam(), [](const char* path) { WebServerLibrary::load(path); });
}

// libz does load, so the second case gets past the step where the first one fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebServerLibraryFailure,
    testing::Values(LibraryLoadFailure{"NoSuchLibrary", "/nonexistent/libquovana_web_server.so",
                                       "Cannot load"},
                    LibraryLoadFailure{"NotTheServer", "libz.so.1", "quovanaMakeWebServer"}));

} // namespace
