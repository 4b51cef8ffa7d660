#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace qvtest {

// The e-mail and password of the first member on the sample server's sign-in sheet in its data
// folder; both empty when the sheet lists nobody.
std::pair<std::string, std::string> firstSignInSheetMember(const std::filesystem::path& dataFolder);
// The same for the member with the e-mail; both empty when the sheet does not list it.
std::pair<std::string, std::string> signInSheetMember(const std::filesystem::path& dataFolder,
                                                      const std::string& email);

} // namespace qvtest
