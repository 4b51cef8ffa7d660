/*
 * Keeps a thumbnail per album in a table beside the album objects, and counts an album's assets.
 * The table is keyed by address and guarded by one mutex, and both accessors purge dead entries
 * under that lock before they touch it. Counting uses neither the table nor the lock.
 */
#include "Kit/KVBImagePickerController/Classes/Categories/PHAssetCollection+KVBImagePickerAdditions.h"

#include "Platform/Device/PhotoLibrary.h"

#include <map>
#include <mutex>

namespace PHAssetCollectionKVBImagePickerAdditions {

namespace {

struct Thumbnail {
    // Held weakly so that a cached thumbnail does not prolong the album's life, and so that its
    // end can be noticed.
    std::weak_ptr<platform::PhotoAssetCollection> album;
    platform::Image image;
};

// Thumbnails by album; an entry whose album has gone is dropped at the next access (a new album
// may take the old one's address).
std::mutex& mutex() {
    static std::mutex lock;
    return lock;
}

std::map<const platform::PhotoAssetCollection*, Thumbnail>& thumbnails() {
    static std::map<const platform::PhotoAssetCollection*, Thumbnail> table;
    return table;
}

// The caller must already hold the mutex, which is not recursive and so is not taken here.
void dropGoneAlbums() {
    std::erase_if(thumbnails(), [](const auto& entry) { return entry.second.album.expired(); });
}

} // namespace

std::optional<platform::Image>
cachedThumbnail(const std::shared_ptr<platform::PhotoAssetCollection>& album) {
    std::lock_guard lock(mutex());
    dropGoneAlbums();
    auto it = thumbnails().find(album.get());
    // A null album also ends here, since the setter never stores one.
    if (it == thumbnails().end()) return std::nullopt;
    return it->second.image;
}

void setCachedThumbnail(const std::shared_ptr<platform::PhotoAssetCollection>& album,
                        std::optional<platform::Image> thumbnail) {
    std::lock_guard lock(mutex());
    dropGoneAlbums();
    if (!album) return;
    if (thumbnail)
        thumbnails().insert_or_assign(album.get(), Thumbnail{album, std::move(*thumbnail)});
    else
        thumbnails().erase(album.get());
}

uint64_t assetCount(const std::shared_ptr<platform::PhotoAssetCollection>& album) {
    if (!album) return 0;
    const int64_t estimate = album->estimatedAssetCount();
    // kNotFound is a marker rather than a count and must be caught before the cast to unsigned.
    // Only then is the costlier fetch made, and it counts images alone.
    if (estimate != platform::PhotoAssetCollection::kNotFound)
        return static_cast<uint64_t>(estimate);
    return platform::PhotoLibrary::shared()
        .fetchAssetsInAssetCollection(album, {platform::PhotoAssetMediaType::Image})
        .count();
}

} // namespace PHAssetCollectionKVBImagePickerAdditions
