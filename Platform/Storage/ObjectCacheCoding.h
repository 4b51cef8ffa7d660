#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

// An object the object cache can keep: it writes itself as one JSON value (its archive), from
// which the reader's decoder rebuilds an equal object.
class ObjectCacheCoding {
public:
    virtual ~ObjectCacheCoding() = default;
    virtual nlohmann::json archivedValue() const = 0;
};

} // namespace platform
