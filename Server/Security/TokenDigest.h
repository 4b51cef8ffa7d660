#pragma once

#include <string>
#include <string_view>

namespace server {

// Bearer secrets (session tokens, Google stand-in tokens, confirmation codes) are stored only as
// their SHA-256, so a copy of the database grants nobody a session.
class TokenDigest {
public:
    static std::string of(std::string_view token);
};

} // namespace server
