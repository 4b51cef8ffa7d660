/*
 * Checks what the crash reporter keeps, how it writes reports to its file and which text it cuts
 * out. The fixture gives each test a reporter on a file that does not exist yet, and fileReports()
 * reads back what reached the disk, so memory and file can be compared. Nothing is kept until
 * start() is called, so the tests that expect reports or breadcrumbs call it first. The redaction
 * tests use static functions and need no reporter.
 */
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/SDK/CrashReporter.h"
#include "tests/support/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

using platform::CrashReporter;

namespace {

class CrashReporterTest : public testing::Test {
protected:
    // Members are initialised before this body runs, so the path is already set. Removing the file
    // keeps an earlier test's reports out of the counts; a missing file is no error.
    CrashReporterTest() { std::filesystem::remove(file); }

    std::vector<nlohmann::json> fileReports() const {
        std::vector<nlohmann::json> lines;
        // A file that cannot be read counts as empty and gives no reports.
        std::istringstream text(platform::FileManager::readAll(file).value_or(""));
        // Each line is one JSON report; parse() throws on a line that is cut off or blank.
        for (std::string line; std::getline(text, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    // Must stay above reporter, whose initialiser reads it: members are initialised in the order
    // of their declaration.
    const std::filesystem::path file = qvtest::TestEnvironment::home() / "crash-reports.jsonl";
    CrashReporter reporter{file};
};

TEST_F(CrashReporterTest, NothingIsKeptBeforeStart) {
    reporter.log("early");
    reporter.setUserIdentifier("u-1");
    reporter.recordError({"d", 1, {}}, std::nullopt);
    EXPECT_TRUE(reporter.reports().empty());
    EXPECT_TRUE(reporter.breadcrumbs().empty());
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(CrashReporterTest, AReportKeepsTheBreadcrumbsBeforeItAndGoesToAnOwnerOnlyFile) {
    reporter.start();
    reporter.log("applicationDidBecomeActive: line 1 $ applicationDidBecomeActive:");
    reporter.setUserIdentifier("u-1");
    reporter.recordError({"com.quovana.error", -313, {{"NSLocalizedDescription", "Update"}}},
                         std::map<std::string, std::string>{{"screen", "Feed"}});
    ASSERT_EQ(reporter.reports().size(), 1u);
    const auto reports = fileReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["domain"], "com.quovana.error");
    EXPECT_EQ(reports[0]["code"], -313);
    EXPECT_EQ(reports[0]["userIdentifier"], "u-1");
    EXPECT_EQ(reports[0]["additionalUserInfo"]["screen"], "Feed");
    // One log() call gives one breadcrumb; setting the user identifier adds none and shows up in
    // its own field.
    EXPECT_EQ(reports[0]["breadcrumbs"].size(), 1u);
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // The mask drops the file type from st_mode and leaves the permission bits; 0600 lets only the
    // owner read and write.
    EXPECT_EQ(info.st_mode & 0777, 0600);
}

TEST_F(CrashReporterTest, OnlyTheLatestBreadcrumbsAreKept) {
    reporter.start();
    for (size_t i = 0; i < CrashReporter::kMaximumBreadcrumbs + 5; ++i)
        reporter.log("line " + std::to_string(i));
    const auto breadcrumbs = reporter.breadcrumbs();
    ASSERT_EQ(breadcrumbs.size(), CrashReporter::kMaximumBreadcrumbs);
    EXPECT_EQ(breadcrumbs.front(), "line 5");
}

TEST(CrashReporterRedaction, URLsTokensAndSensitiveKeysAreCutOut) {
    struct Case {
        std::string text;
        std::string redacted;
    };
    const std::vector<Case> cases = {
        {"GET https://api.quovana.com/api/v1/news/?q=1 failed", "GET <redacted> failed"},
        {"Authorization: Token abc.def", "Authorization: Token <redacted>"},
        {"bearer xyz and ftp://h/p", "bearer <redacted> and <redacted>"},
        {"plain text 42", "plain text 42"},
        {"BaSiC dXNlcjpwYXNz, then more", "BaSiC <redacted>, then more"},
        {"basically tokens:", "basically tokens:"},
        {"mailto:a@b.c and x://y", "mailto:a@b.c and <redacted>"},
        // The Kelvin sign folds to "k" when case is ignored.
        {"To\u212Aen abc", "To\u212Aen <redacted>"},
        {"caf\u00e9 http://h/p", "caf\u00e9 <redacted>"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CrashReporter::redactedText(c.text), c.redacted);
    }
    // Longer names such as "X-Session-Token" and "requestHeaders" count as sensitive, as does a
    // bare "password".
    for (const char* key : {"NSErrorFailingURLKey", "Authorization", "requestHeaders",
                            "X-Session-Token", "Set-Cookie", "password"})
        EXPECT_TRUE(CrashReporter::isSensitiveKey(key)) << key;
    for (const char* key : {"NSLocalizedDescription", "com.quovana.errorcode", "screen"})
        EXPECT_FALSE(CrashReporter::isSensitiveKey(key)) << key;
    // Only the value is replaced; the key stays, so a report still shows that the entry was there.
    EXPECT_EQ(CrashReporter::redactedUserInfo({{"url", "https://a/b"}, {"n", "1"}}),
              (std::map<std::string, std::string>{{"url", "<redacted>"}, {"n", "1"}}));
}

} // namespace
