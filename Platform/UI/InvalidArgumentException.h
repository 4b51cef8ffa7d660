#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// What the platform raises as NSInvalidArgumentException: a call the platform refuses outright
// (an unknown storyboard identifier, pushing a controller twice, presenting an active controller).
class InvalidArgumentException : public std::invalid_argument {
public:
    explicit InvalidArgumentException(const std::string& reason) : std::invalid_argument(reason) {}

    static constexpr const char* name() { return "NSInvalidArgumentException"; }
};

} // namespace platform
