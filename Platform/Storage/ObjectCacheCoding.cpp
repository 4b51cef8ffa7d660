#include "Platform/Storage/ObjectCacheCoding.h"

#include <nlohmann/json.hpp>

namespace platform {

std::string ObjectCacheCoding::archivedText() const {
    // Replacing invalid UTF-8 keeps a model's odd text from failing the whole write.
    return archivedValue().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace platform
