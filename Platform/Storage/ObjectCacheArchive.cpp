#include "Platform/Storage/ObjectCacheArchive.h"

#include "Platform/Foundation/JSON.h"

namespace platform {

std::shared_ptr<const ObjectCacheArchive> ObjectCacheArchive::of(const ObjectCacheCoding& object) {
    return std::make_shared<const ObjectCacheArchive>(object.archivedText());
}

nlohmann::json ObjectCacheArchive::archivedValue() const {
    return nlohmann::json::parse(text_);
}

void ObjectCacheArchive::writeArchivedText(std::string& text) const {
    text.assign(text_);
}

} // namespace platform
