#pragma once

#include <stdexcept>
#include <string>

// A collaborator that the container should have injected was not there when first used: the
// definition of its owner does not set it, or the owner was built outside the container.
class QVMissingCollaboratorException : public std::logic_error {
public:
    explicit QVMissingCollaboratorException(const std::string& reason) : std::logic_error(reason) {}
};
