#pragma once

#include <string>

namespace qvserver {

// What an endpoint answers: a JSON body with a status, or a dropped connection.
struct PubSubHTTPAnswer {
    enum class Kind { Answer, Drop };

    Kind kind = Kind::Answer;
    int status = 200;
    std::string body;

    static PubSubHTTPAnswer json(int status, std::string body) {
        return {Kind::Answer, status, std::move(body)};
    }
    static PubSubHTTPAnswer drop() { return {Kind::Drop, 0, {}}; }
};

} // namespace qvserver
