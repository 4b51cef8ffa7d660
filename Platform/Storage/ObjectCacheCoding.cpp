#include "Platform/Storage/ObjectCacheCoding.h"

#include "Platform/Foundation/JSON.h"

namespace platform {

std::string ObjectCacheCoding::archivedText() const {
    std::string text;
    writeArchivedText(text);
    return text;
}

void ObjectCacheCoding::writeArchivedText(std::string& text) const {
    // Replacing invalid UTF-8 keeps a model's odd text from failing the whole write.
    text = archivedValue().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace platform
