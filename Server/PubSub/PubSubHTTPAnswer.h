#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace qvserver {

// What an endpoint answers: a JSON body with a status, or a dropped connection.
struct PubSubHTTPAnswer {
    enum class Kind { Answer, Drop };

    Kind kind = Kind::Answer;
    int status = 200;
    std::string body;

    // Invalid UTF-8 in a string (a name decoded from a path, a message published from the
    // process) is replaced, never thrown about.
    static PubSubHTTPAnswer json(int status, const nlohmann::json& body);
    static PubSubHTTPAnswer raw(int status, std::string body) {
        return {Kind::Answer, status, std::move(body)};
    }
    static PubSubHTTPAnswer drop() { return {Kind::Drop, 0, {}}; }
};

} // namespace qvserver
