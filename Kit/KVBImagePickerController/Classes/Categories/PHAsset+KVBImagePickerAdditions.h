#pragma once

#include "Platform/Device/ImageManager.h"
#include "Platform/Device/PhotoAsset.h"

#include <functional>
#include <memory>
#include <optional>

// Getting an asset's picture off the main thread and back on it, and finding the library's newest
// photo. Requests run synchronously on the high-priority global queue and report on the main
// queue; there is no cancelling.
namespace PHAssetKVBImagePickerAdditions {

using ResultHandler = std::function<void(std::optional<platform::Image> image)>;

// The newest asset of that kind in the library; empty when there is none.
std::shared_ptr<platform::PhotoAsset>
kvb_imagepicker_lastAssetWithType(platform::PhotoAssetMediaType type);
void kvb_imagepicker_requestImageWithSizeContentModeResultHandler(
    const std::shared_ptr<platform::PhotoAsset>& asset, platform::Size size,
    platform::ImageContentMode contentMode, ResultHandler resultHandler);
// Without a photo the handler hears nothing at once, on the caller's queue.
void kvb_imagepicker_requestLastImageWithSizeContentModeResultHandler(
    platform::Size size, platform::ImageContentMode contentMode, ResultHandler resultHandler);

} // namespace PHAssetKVBImagePickerAdditions
