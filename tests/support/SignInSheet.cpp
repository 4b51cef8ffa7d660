/*
 * Finds a member's e-mail and password on the sign-in sheet, one tab-separated pair per line, by
 * reading from the top until a predicate accepts an e-mail.
 */
#include "tests/support/SignInSheet.h"

#include "Server/Content/SampleSeeder.h"

#include <fstream>
#include <functional>

namespace qvtest {

namespace {

// The first line's member whose e-mail passes the test.
std::pair<std::string, std::string>
signInSheetMemberWhere(const std::filesystem::path& dataFolder,
                       const std::function<bool(const std::string&)>& test) {
    // A sheet that cannot be opened yields no lines, so it gives the same empty pair as an
    // unlisted member.
    std::ifstream sheet(dataFolder / server::kSignInSheetName);
    std::string line;
    while (std::getline(sheet, line)) {
        // Only the first tab splits the line, so a later tab stays in the password.
        const auto tab = line.find('\t');
        if (line.starts_with('#') || tab == std::string::npos) continue;
        if (test(line.substr(0, tab))) return {line.substr(0, tab), line.substr(tab + 1)};
    }
    return {};
}

} // namespace

std::pair<std::string, std::string>
firstSignInSheetMember(const std::filesystem::path& dataFolder) {
    return signInSheetMemberWhere(dataFolder, [](const std::string&) { return true; });
}

std::pair<std::string, std::string> signInSheetMember(const std::filesystem::path& dataFolder,
                                                      const std::string& email) {
    return signInSheetMemberWhere(dataFolder,
                                  [&email](const std::string& listed) { return listed == email; });
}

} // namespace qvtest
