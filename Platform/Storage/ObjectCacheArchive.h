#pragma once

#include "Platform/Storage/ObjectCacheCoding.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

// An object's archive written at once, where the object is owned: what the cache's queue stores
// for an object its owner goes on changing, without a copy of the object to write it from.
class ObjectCacheArchive final : public ObjectCacheCoding {
public:
    static std::shared_ptr<const ObjectCacheArchive> of(const ObjectCacheCoding& object);
    // The archives of many objects, in order, sharing one text that each keeps alive. A list
    // written whole again with every page would otherwise make thousands of archives of a few
    // kilobytes each among its owner's long-lived objects, and the holes they leave stay
    // resident; a text that large is mapped on its own and goes back to the system whole.
    static std::vector<std::shared_ptr<const ObjectCacheArchive>>
    ofEach(const std::vector<const ObjectCacheCoding*>& objects);

    nlohmann::json archivedValue() const override;
    void writeArchivedText(std::string& text) const override;

private:
    struct Shared;

    explicit ObjectCacheArchive(std::string_view text) : text_(text) {}

    // Within the text of the Shared that owns this archive.
    std::string_view text_;
};

} // namespace platform
