/*
 * Checks the reading of strings and string lists from a JSON config, and that the named settings
 * come from the bundled file. Whatever is missing, broken or of another type reads as empty, so
 * callers get no error to handle. The first test writes its own files, and the second compares the
 * settings with direct lookups.
 */
#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Core/Utils/QVBuildSettings/QVBuildSettings.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

TEST(QVBuildSettings, ReadsStringsAndListsAndTakesAnythingElseAsEmpty) {
    const auto folder = qvtest::TestEnvironment::home() / "build-settings";
    std::filesystem::create_directories(folder);
    const auto config = folder / "Config.json";
    std::ofstream(config) << R"({"scheme": "quovana", "number": 7, "hosts": ["a.test", "", 3,
                                 "b.test"], "notAList": "a.test"})";
    const auto malformed = folder / "Malformed.json";
    // The closing brace is left out, so the whole file fails to parse and even the complete
    // "scheme" entry is lost.
    std::ofstream(malformed) << R"({"scheme": "quovana")";
    const auto list = folder / "List.json";
    std::ofstream(list) << R"(["scheme"])";

    // Both readers are run on every key, so a case also shows that a string gives an empty list
    // and a list an empty string.
    struct Case {
        const char* name;
        std::filesystem::path file;
        std::string key;
        std::string string;
        std::vector<std::string> strings;
    };
    // For "hosts" the empty item and the number 3 are skipped and the rest keep their order,
    // leaving a.test and b.test.
    const Case cases[] = {
        {"a string", config, "scheme", "quovana", {}},
        {"a number", config, "number", "", {}},
        {"a list without its empty and non-string items",
         config,
         "hosts",
         "",
         {"a.test", "b.test"}},
        {"a string is not a list", config, "notAList", "a.test", {}},
        {"a missing key", config, "absent", "", {}},
        {"a malformed file", malformed, "scheme", "", {}},
        {"a file that is not an object", list, "scheme", "", {}},
        {"a missing file", folder / "Absent.json", "scheme", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QVBuildSettings::stringForKey(c.key, c.file), c.string);
        EXPECT_EQ(QVBuildSettings::stringsForKey(c.key, c.file), c.strings);
    }
    std::filesystem::remove_all(folder);
}

TEST(QVBuildSettings, BundledValuesAreTheConfigFilesOwn) {
    const auto file = QVAPIConfig::configFile();
    // Comparing with the file keeps the test independent of the values configured. Only the web
    // hosts must not be empty; the other settings may be.
    EXPECT_EQ(QVBuildSettings::webHosts(), QVBuildSettings::stringsForKey("kQVWebHosts", file));
    EXPECT_FALSE(QVBuildSettings::webHosts().empty());
    EXPECT_EQ(QVBuildSettings::applicationURLScheme(),
              QVBuildSettings::stringForKey("kQVApplicationURLScheme", file));
    EXPECT_EQ(QVBuildSettings::googleClientID(),
              QVBuildSettings::stringForKey("kQVGoogleClientID", file));
    EXPECT_EQ(QVBuildSettings::googleAnalyticsTrackerKey(),
              QVBuildSettings::stringForKey("kQVGoogleAnalyticsTrackerKey", file));
}
