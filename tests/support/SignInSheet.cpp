#include "tests/support/SignInSheet.h"

#include "Server/Content/SampleSeeder.h"

#include <fstream>

namespace qvtest {

std::pair<std::string, std::string>
firstSignInSheetMember(const std::filesystem::path& dataFolder) {
    std::ifstream sheet(dataFolder / server::kSignInSheetName);
    std::string line;
    while (std::getline(sheet, line)) {
        const auto tab = line.find('\t');
        if (line.starts_with('#') || tab == std::string::npos) continue;
        return {line.substr(0, tab), line.substr(tab + 1)};
    }
    return {};
}

} // namespace qvtest
