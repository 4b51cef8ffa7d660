#pragma once

#include <optional>
#include <string>

// The identifier part of an object's key in the object cache.
class QVCacheObject {
public:
    virtual ~QVCacheObject() = default;
    virtual std::optional<std::string> cacheUniqueID() const = 0;
};
