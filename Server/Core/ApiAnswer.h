#pragma once

#include "Platform/Foundation/JSON.h"

#include <string>

namespace server {

// What an endpoint answers: the payload keys that go beside the envelope's "status" and
// "version", and the status code of a success.
struct ApiAnswer {
    static constexpr const char* kSuccess = "SUCCESS";

    ApiAnswer() : payload(nlohmann::json::object()), code(kSuccess) {}
    ApiAnswer(nlohmann::json body) : payload(std::move(body)), code(kSuccess) {}
    // Chosen for a literal object, ApiAnswer({{"key", value}}), over the copy constructor.
    ApiAnswer(nlohmann::json::initializer_list_t body) : payload(body), code(kSuccess) {}
    static ApiAnswer withCode(nlohmann::json payload, std::string code) {
        ApiAnswer answer(std::move(payload));
        answer.code = std::move(code);
        return answer;
    }
    // A success with a text the client shows the member.
    static ApiAnswer withMessage(nlohmann::json payload, std::string text) {
        ApiAnswer answer(std::move(payload));
        answer.message = std::move(text);
        return answer;
    }

    nlohmann::json payload;
    std::string code;
    std::string message;
};

} // namespace server
