#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace server {

// Every answer of the API: the payload keys beside a "status" block (outcome) and a "version"
// block (update check). The server asks for no update: it echoes the client's version.
class Envelope {
public:
    static constexpr const char* kLatestVersion = "1.0";

    // Takes the payload over: an answer is built once and never copied.
    static nlohmann::json success(nlohmann::json payload, const std::string& code,
                                  const std::string& clientVersion,
                                  const std::string& message = {});
    static nlohmann::json failure(const std::string& code, const std::string& message,
                                  const std::string& clientVersion);
    // The answer's text; bytes that are not UTF-8 are replaced, so no stored text can make an
    // answer unwritable.
    static std::string text(const nlohmann::json& answer);

private:
    static nlohmann::json version(const std::string& clientVersion);
};

} // namespace server
