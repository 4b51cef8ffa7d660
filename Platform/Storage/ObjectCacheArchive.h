#pragma once

#include "Platform/Storage/ObjectCacheCoding.h"

#include <memory>
#include <string>

namespace platform {

// An object's archive written at once, where the object is owned: what the cache's queue stores
// for an object its owner goes on changing, without a copy of the object to write it from.
class ObjectCacheArchive final : public ObjectCacheCoding {
public:
    static std::shared_ptr<const ObjectCacheArchive> of(const ObjectCacheCoding& object);

    explicit ObjectCacheArchive(std::string text) : text_(std::move(text)) {}

    nlohmann::json archivedValue() const override;
    void writeArchivedText(std::string& text) const override;

private:
    std::string text_;
};

} // namespace platform
