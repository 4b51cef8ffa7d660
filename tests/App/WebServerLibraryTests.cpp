#include "App/Web/WebServer.h"
#include "App/Web/WebServerLibrary.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace {

TEST(WebServerLibrary, LoadsOnceAndMakesServersThatBindTheLoopback) {
    const WebServerLibrary& library = WebServerLibrary::shared();
    EXPECT_EQ(&library, &WebServerLibrary::shared());
    auto first = library.makeServer();
    auto second = library.makeServer();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    const uint16_t port = first->bind("127.0.0.1", 0);
    ASSERT_NE(port, 0);
    EXPECT_EQ(second->bind("127.0.0.1", port), 0) << "the port is taken";
}

struct WebServerLibraryFailureCase {
    const char* name;
    const char* path;
    const char* named;
};

void PrintTo(const WebServerLibraryFailureCase& c, std::ostream* out) {
    *out << c.name;
}

class WebServerLibraryFailure : public testing::TestWithParam<WebServerLibraryFailureCase> {};

TEST_P(WebServerLibraryFailure, ThrowsNamingWhatIsMissing) {
    try {
        WebServerLibrary::load(GetParam().path);
        FAIL() << "loaded " << GetParam().path;
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(GetParam().path), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().named), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebServerLibraryFailure,
    testing::Values(
        WebServerLibraryFailureCase{"NoSuchLibrary", "/nonexistent/libquovana_web_server.so",
                                    "Cannot load"},
        WebServerLibraryFailureCase{"NotTheServer", "libz.so.1", "quovanaMakeWebServer"}));

} // namespace
