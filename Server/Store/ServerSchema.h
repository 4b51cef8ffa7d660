#pragma once

#include <cstdint>
#include <string>

namespace server {

// The tables of the server's state, one migration per schema version.
class ServerSchema {
public:
    static constexpr int32_t kVersion = 1;

    // The statements that bring a file at version - 1 to `version`.
    static std::string migrationTo(int32_t version);
};

} // namespace server
