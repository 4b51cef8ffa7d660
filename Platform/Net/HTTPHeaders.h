#pragma once

#include <map>
#include <string>

namespace platform {

// Header names compare without regard to ASCII case, as HTTP defines them.
struct HTTPHeaderNameLess {
    bool operator()(const std::string& lhs, const std::string& rhs) const;
};

using HTTPHeaders = std::map<std::string, std::string, HTTPHeaderNameLess>;

} // namespace platform
