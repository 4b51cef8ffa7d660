#pragma once

#include <nlohmann/json_fwd.hpp>

// The header values a request carries.
class QVRequestHeaders {
public:
    virtual ~QVRequestHeaders() = default;

    // Header name to text value; a header without a value has no entry.
    virtual nlohmann::json dictionaryRepresentation() const = 0;
};
