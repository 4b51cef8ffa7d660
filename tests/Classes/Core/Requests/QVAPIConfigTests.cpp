/*
 * Checks where the base URL of the API comes from: an override passed as the first argument, or
 * else a JSON config file. The bundled file is held to its scheme and path, and scratch files
 * stand for good and broken configs.
 */
#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Platform/Foundation/URL.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::filesystem::path writeConfig(const std::string& name, const std::string& text) {
    auto file = qvtest::TestEnvironment::home() / name;
    std::ofstream(file) << text;
    return file;
}

TEST(QVAPIConfig, TheBundledBaseURLIsHTTPSUnderAPIV1) {
    auto url =
        platform::URL::parse(QVAPIConfig::baseURLString(std::nullopt, QVAPIConfig::configFile()));
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme(), "https");
    EXPECT_FALSE(url->host().empty());
    // The comparison is exact, so the closing slash is required too.
    EXPECT_EQ(url->percentEncodedPath(), "/api/v1/");
}

TEST(QVAPIConfig, TheEnvironmentReplacesTheConfigFile) {
    auto file =
        writeConfig("config-good.json", R"({"kQVBaseURLString": "https://a.test/api/v1/"})");
    EXPECT_EQ(QVAPIConfig::baseURLString(std::nullopt, file), "https://a.test/api/v1/");
    // An empty override counts as none, so the file still decides.
    EXPECT_EQ(QVAPIConfig::baseURLString("", file), "https://a.test/api/v1/");
    EXPECT_EQ(QVAPIConfig::baseURLString("http://127.0.0.1:9000/api/v1/", file),
              "http://127.0.0.1:9000/api/v1/");
}

TEST(QVAPIConfig, AMissingOrBrokenConfigGivesNoBaseURL) {
    // An empty file, broken JSON, a list, a number as the value and a missing key all end in an
    // empty string. Each text overwrites the same scratch file.
    for (const std::string text :
         {"", "{", "[]", R"({"kQVBaseURLString": 5})", R"({"other": "x"})"}) {
        EXPECT_EQ(QVAPIConfig::baseURLString(std::nullopt, writeConfig("config-bad.json", text)),
                  "")
            << text;
    }
    EXPECT_EQ(QVAPIConfig::baseURLString(std::nullopt, "/nonexistent/Config.json"), "");
}

} // namespace
