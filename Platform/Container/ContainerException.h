#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>

namespace platform {

// Raised when the container cannot honour a declaration or a resolution: a missing or ambiguous
// match, an undeclared definition, a cycle it cannot close.
class ContainerException : public std::runtime_error {
public:
    explicit ContainerException(const std::string& reason) : std::runtime_error(reason) {}

    // A test's replacement of a definition is not of the type its accessor returns.
    static ContainerException replacementIsNot(std::type_index replacement, std::type_index wanted);
};

} // namespace platform
