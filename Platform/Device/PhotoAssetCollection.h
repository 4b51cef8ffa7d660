#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace platform {

enum class PhotoAssetCollectionType : int64_t { Album = 1, SmartAlbum = 2 };
enum class PhotoAssetCollectionSubtype : int64_t {
    AlbumRegular = 2,
    SmartAlbumUserLibrary = 209,
    Any = std::numeric_limits<int64_t>::max(),
};

// An album of the library. Which assets it holds, in which order, is the library's record; the
// album object stays the same for as long as the album exists. Clients may keep things with it
// (the kit keeps a thumbnail). Main thread only.
class PhotoAssetCollection {
public:
    static constexpr int64_t kNotFound = std::numeric_limits<int64_t>::max();

    PhotoAssetCollection(std::string localIdentifier, std::string localizedTitle,
                         PhotoAssetCollectionType type, PhotoAssetCollectionSubtype subtype)
        : localIdentifier_(std::move(localIdentifier)), localizedTitle_(std::move(localizedTitle)),
          type_(type), subtype_(subtype) {}

    const std::string& localIdentifier() const { return localIdentifier_; }
    const std::string& localizedTitle() const { return localizedTitle_; }
    PhotoAssetCollectionType assetCollectionType() const { return type_; }
    PhotoAssetCollectionSubtype assetCollectionSubtype() const { return subtype_; }
    // kNotFound when the library has no estimate.
    int64_t estimatedAssetCount() const { return estimatedAssetCount_; }
    void setEstimatedAssetCount(int64_t count) { estimatedAssetCount_ = count; }

private:
    std::string localIdentifier_;
    std::string localizedTitle_;
    PhotoAssetCollectionType type_;
    PhotoAssetCollectionSubtype subtype_;
    int64_t estimatedAssetCount_ = kNotFound;
};

} // namespace platform
