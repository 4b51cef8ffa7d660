#pragma once

#include "Platform/Device/PhotoAssetFetchResult.h"

#include <map>
#include <memory>
#include <vector>

namespace platform {

class PhotoAssetCollection;

// The library at one moment: its albums, its assets in the order they were added, and each
// album's assets in its own order. Fetches run against it; a change keeps the contents after it.
struct PhotoLibraryContents {
    std::vector<std::shared_ptr<PhotoAssetCollection>> collections;
    std::vector<std::shared_ptr<PhotoAsset>> assets;
    std::map<const PhotoAssetCollection*, std::vector<std::shared_ptr<PhotoAsset>>> members;

    // The assets of an album (an expired one has none), or of the whole library, filtered and
    // sorted as the options say.
    PhotoAssetFetchResult fetch(const std::shared_ptr<PhotoAssetCollection>& collection,
                                bool wholeLibrary, const PhotoFetchOptions& options) const;
};

} // namespace platform
