/*
 * Runs the explorer program as a child process, one run per Tab value, and turns the report it
 * leaves into test results. The test builds the command line from the Tab, waits for the process
 * to end and reads the tab-separated report file. If the client ended the process, the test stops
 * there with the last tap and the end of the log. Otherwise each reported fault becomes a failure,
 * and each screen the Tab names is looked for among those reached.
 */
#include "tests/support/ChildProcess.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// readReport fills this by position from the fields after "fault", so the members have to stay in
// the order of the report's columns.
struct Finding {
    std::string kind;
    std::string screen;
    std::string target;
    std::string detail;
};

// An empty field between two tabs is kept, so later fields hold their places: "a\t\tb" gives three
// parts. A tab at the very end adds none, and an empty line gives no parts.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> parts;
    std::istringstream stream(line);
    for (std::string part; std::getline(stream, part, '\t');)
        parts.push_back(part);
    return parts;
}

struct Report {
    std::vector<std::string> screens;
    std::vector<Finding> faults;
    std::string lastTap;
};

// A file that cannot be opened gives an empty Report, so the expected screens then fail as never
// reached. Lines with too few fields are skipped.
Report readReport(const std::filesystem::path& file) {
    Report report;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        const auto parts = fields(line);
        if (parts.empty()) continue;
        if (parts[0] == "screen" && parts.size() >= 2) report.screens.push_back(parts[1]);
        // Overwritten by each tap, so the last one before the process ended remains, as the whole
        // line.
        if (parts[0] == "tap") report.lastTap = line;
        if (parts[0] == "fault" && parts.size() >= 5)
            report.faults.push_back({parts[1], parts[2], parts[3], parts[4]});
    }
    return report;
}

// The end of a long log, where a crash report stands.
std::string lastLines(const std::string& log) {
    // Counted in bytes, so the first line shown may be cut: of 5000 bytes, those from offset 1000
    // on are kept.
    constexpr size_t kTail = 4000;
    return log.size() <= kTail ? log : log.substr(log.size() - kTail);
}

struct Tab {
    // The shard's name.
    const char* name;
    // Passed after --start. Shards may share a title, as the two for Bookmarks do; the name tells
    // them apart.
    const char* title;
    // More of the explorer's flags: which part of the tab this shard explores.
    std::vector<std::string> part;
    // Screens the exploration from this tab must reach: a part of the screen's name each, a
    // content page's with the class of what it shows in brackets.
    std::vector<std::string> reaches;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Tab's namespace.
void PrintTo(const Tab& tab, std::ostream* out) {
    *out << tab.name;
}

// The bookmarks' filter sheet, explored by a shard of its own.
constexpr const char* kBookmarksFilter = "button 'All bookmarks'";

class TapThroughTheClient : public testing::TestWithParam<Tab> {};

} // namespace

TEST_P(TapThroughTheClient, ReachesItsScreensWithoutAFault) {
    const Tab& tab = GetParam();
    // Named after the shard, not the title, so that the two Bookmarks shards write different
    // files.
    const auto report = qvtest::TestEnvironment::home() / (std::string(tab.name) + ".report");
    std::vector<std::string> arguments{QV_EXPLORER, "--start", tab.title, "--report",
                                       report.string()};
    arguments.insert(arguments.end(), tab.part.begin(), tab.part.end());
    const auto outcome = qvtest::ChildProcess::runProgram(arguments);
    const auto found = readReport(report);
    ASSERT_NE(outcome.status, -1) << "the client ended the process; the last tap: " << found.lastTap
                                  << "\n"
                                  << lastLines(outcome.standardError);
    // These failures do not end the test, so one run lists the faults and the missing screens
    // together.
    for (const auto& fault : found.faults)
        ADD_FAILURE() << fault.kind << " on " << fault.screen << " after " << fault.target << ": "
                      << fault.detail;
    // A part of the name is enough: "QVChatViewController [iconChatSettings" leaves its bracket
    // open to match whatever follows.
    for (const auto& screen : tab.reaches) {
        EXPECT_TRUE(std::ranges::any_of(
            found.screens,
            [&](const auto& name) { return name.find(screen) != std::string::npos; }))
            << "never reached " << screen;
    }
}

// The lambda makes Tab::name the end of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryTab, TapThroughTheClient,
    testing::Values(
        Tab{"Home",
            "Home",
            {},
            {"QVFeedMainViewController", "QVFeedNewsContentViewController (QVNews)",
             "QVEventViewController (QVEvent)", "QVProfileContentViewController (QVUser)",
             "QVSearchMainViewController", "QVChatViewController [iconChatSettings"}},
        Tab{"Bookmarks",
            "Bookmarks",
            {"--skip", kBookmarksFilter},
            {"QVBookmarksMainViewController", "QVContentPagesViewController"}},
        // The filters lead to a page of every kind the member keeps.
        Tab{"BookmarksFilters",
            "Bookmarks",
            {"--through", kBookmarksFilter},
            {"QVBookmarksMainViewController + alert", "QVFeedNewsContentViewController (QVNews)",
             "QVEventViewController (QVEvent)", "QVJobContentViewController (QVJob)",
             "QVJobContentViewController (QVSearchAndHire)",
             "QVProfileContentViewController (QVUser)", "QVFirmContentViewController (QVFirm)",
             "QVRankingViewController (QVRanking)",
             "QVSyndicateContentViewController (QVSyndicate)"}},
        Tab{"Contacts",
            "Contacts",
            {},
            {"QVChatsContactsViewController [iconTopMore]",
             "QVChatsContactsViewController + alert 'Create group",
             "QVChatViewController [iconTopAdd", "QVChatsUsersViewController",
             "QVChatSettingsViewController"}},
        Tab{"Notifications",
            "Notifications",
            {},
            {"QVNotificationsViewController", "QVSyndicateContentViewController",
             "QVWebViewContentViewController"}},
        Tab{"Settings",
            "Settings",
            {},
            {"QVAccountViewController", "QVAccountEditViewController",
             "QVManageInterestsViewController", "QVPreferencesViewController",
             "QVChangePasswordViewController", "QVAttachPhoneNumberViewController",
             "QVWebViewContentViewController"}}),
    [](const auto& tab) { return std::string(tab.param.name); });
