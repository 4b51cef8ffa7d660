#pragma once

#include <filesystem>

namespace qvbench {

// The data folder of this benchmark process: one new temporary folder, so no member's cache or
// keychain is touched, removed when the process exits. Each call names it in QUOVANA_HOME again,
// as a benchmark before may have pointed the variable elsewhere.
const std::filesystem::path& temporaryHome();

} // namespace qvbench
