#pragma once

#include <map>
#include <string>

namespace qvserver {

// One request as the server received it.
struct PubSubRecordedRequest {
    std::string method;
    // Percent-decoded.
    std::string path;
    // Decoded query parameters; a repeated name keeps its last value.
    std::map<std::string, std::string> params;
    std::string body;

    // Empty when absent.
    std::string param(const std::string& name) const;
};

} // namespace qvserver
