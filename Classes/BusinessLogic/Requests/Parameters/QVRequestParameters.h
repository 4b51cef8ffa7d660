#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>

namespace platform {
class MultipartForm;
}

// The data a request sends.
class QVRequestParameters {
public:
    using BodyConstructionBlock = std::function<void(platform::MultipartForm& formData)>;

    virtual ~QVRequestParameters() = default;

    // Wire name to value; a field without a value has no entry.
    virtual nlohmann::json dictionaryRepresentation() const = 0;
    // Appends the file parts of a multipart upload; empty for parameters that upload nothing.
    virtual BodyConstructionBlock bodyConstructionBlock() const { return {}; }
};
