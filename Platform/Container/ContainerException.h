#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Raised when the container cannot honour a declaration or a resolution: a missing or ambiguous
// match, an undeclared definition, a cycle it cannot close.
class ContainerException : public std::runtime_error {
public:
    explicit ContainerException(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace platform
