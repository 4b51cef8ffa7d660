#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The user-facing text for an English text, from Resources/en.lproj/Localizable.strings; the
// English text itself when the table has no entry or cannot be read. Thread-safe.
std::string QVLocalizedString(std::string_view english);

namespace platform {

// The entries of a strings table in the platform's form: `"key" = "value";` lines with /* */ and
// // comments and backslash escapes (\n, \t, \", \\, \Uxxxx). A repeated key keeps its last value.
// nullopt for a malformed table or one that is not valid UTF-8.
std::optional<std::map<std::string, std::string>> parseStringsTable(std::string_view text);

// Forgets the loaded table so the next lookup reads the file again (after QUOVANA_RESOURCES moved).
void reloadLocalizedStrings();

} // namespace platform
