#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// What the list views raise when they are used against their rules: a batch update whose counts
// disagree with the data source, an unregistered reuse identifier, a missing cell, an index path
// out of range. These are programming errors; the message says which rule was broken.
class InconsistencyException : public std::logic_error {
public:
    explicit InconsistencyException(const std::string& reason) : std::logic_error(reason) {}
};

} // namespace platform
