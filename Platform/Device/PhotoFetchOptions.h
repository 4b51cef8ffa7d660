#pragma once

#include "Platform/Device/PhotoAsset.h"

#include <optional>

namespace platform {

// Which assets a fetch keeps and in which order: the platform's "mediaType = %i" predicate and a
// sort on "creationDate"; without a sort, the album's own order.
struct PhotoFetchOptions {
    enum class Sort { None, CreationDateAscending, CreationDateDescending };

    std::optional<PhotoAssetMediaType> mediaType;
    Sort sort = Sort::None;
};

} // namespace platform
