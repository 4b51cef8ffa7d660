#pragma once

#include <string>

namespace platform {

// The client's own console lines, written only when the configuration asks for them. Callers
// pass descriptions, which never hold keys, auth values or payloads.
class PubSubLog {
public:
    static void write(bool enabled, const std::string& line);
};

} // namespace platform
