/*
 * Runs a fetch on one state of the library: picks the starting list, drops other media types,
 * sorts if asked, and returns the assets together with the fetch's parameters so it can be
 * repeated on later contents.
 */
#include "Platform/Device/PhotoLibraryContents.h"

#include "Platform/Device/PhotoAssetCollection.h"

#include <algorithm>

namespace platform {

PhotoAssetFetchResult
PhotoLibraryContents::fetch(const std::shared_ptr<PhotoAssetCollection>& collection,
                            bool wholeLibrary, const PhotoFetchOptions& options) const {
    std::vector<std::shared_ptr<PhotoAsset>> found;
    if (wholeLibrary) {
        found = assets;
    } else if (collection) {
        // An album without an entry leaves the list empty, just as a null album does.
        if (auto it = members.find(collection.get()); it != members.end()) found = it->second;
    }
    if (options.mediaType)
        std::erase_if(found,
                      [&](const auto& asset) { return asset->mediaType() != *options.mediaType; });
    if (options.sort != PhotoFetchOptions::Sort::None) {
        const bool ascending = options.sort == PhotoFetchOptions::Sort::CreationDateAscending;
        // Stable, so assets with equal dates keep their album order in both directions.
        std::stable_sort(found.begin(), found.end(), [ascending](const auto& a, const auto& b) {
            return ascending ? a->creationDate() < b->creationDate()
                             : a->creationDate() > b->creationDate();
        });
    }
    return PhotoAssetFetchResult(std::move(found), collection, wholeLibrary, options);
}

} // namespace platform
