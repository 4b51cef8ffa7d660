/*
 * Builds the JSON objects that wrap API answers and turns them into text; both outcomes share the
 * same version block.
 */
#include "Server/Core/Envelope.h"

#include "Platform/Foundation/JSON.h"

namespace server {

nlohmann::json Envelope::version(const std::string& clientVersion) {
    return {{"current", clientVersion.empty() ? kLatestVersion : clientVersion},
            {"latest", kLatestVersion},
            {"iosUrl", "https://quovana.example/app/"},
            {"isUpgradeAvailable", false},
            {"isUpgradeRequired", false},
            {"message", ""}};
}

// A payload that is not an object, such as an array or null, is dropped for an empty object,
// because the blocks need keys to sit under. They are written last and replace payload keys named
// "status" or "version".
nlohmann::json Envelope::success(nlohmann::json payload, const std::string& code,
                                 const std::string& clientVersion, const std::string& message) {
    nlohmann::json answer = payload.is_object() ? std::move(payload) : nlohmann::json::object();
    answer["status"] = {{"isSuccess", true}, {"code", code}, {"message", message}};
    answer["version"] = version(clientVersion);
    return answer;
}

nlohmann::json Envelope::failure(const std::string& code, const std::string& message,
                                 const std::string& clientVersion) {
    return {{"status", {{"isSuccess", false}, {"code", code}, {"message", message}}},
            {"version", version(clientVersion)}};
}

std::string Envelope::text(const nlohmann::json& answer) {
    // Compact, on a single line, with non-ASCII characters left as they are. The replace handler
    // matters because the default one throws on invalid UTF-8.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace server
