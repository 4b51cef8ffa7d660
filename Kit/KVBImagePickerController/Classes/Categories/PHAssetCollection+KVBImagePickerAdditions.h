#pragma once

#include "Platform/Device/PhotoAssetCollection.h"
#include "Platform/UI/Image.h"

#include <cstdint>
#include <memory>
#include <optional>

// What the picker keeps with an album: a thumbnail, living as long as the album object (any
// thread), and the album's count.
namespace PHAssetCollectionKVBImagePickerAdditions {

std::optional<platform::Image>
cachedThumbnail(const std::shared_ptr<platform::PhotoAssetCollection>& album);
// Empty removes it.
void setCachedThumbnail(const std::shared_ptr<platform::PhotoAssetCollection>& album,
                        std::optional<platform::Image> thumbnail);
// The library's estimate; the number of its photos when there is none.
uint64_t assetCount(const std::shared_ptr<platform::PhotoAssetCollection>& album);

} // namespace PHAssetCollectionKVBImagePickerAdditions
