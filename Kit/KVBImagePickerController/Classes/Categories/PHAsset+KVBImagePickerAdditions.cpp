/*
 * Fetches pictures of photo assets without blocking the caller, and finds the newest asset of a
 * kind. Both request functions end in one helper, which hops to the high-priority global queue,
 * asks the image manager there, and hops to the main queue with the answer. The asset look-up
 * itself runs on the caller's thread.
 */
#include "Kit/KVBImagePickerController/Classes/Categories/PHAsset+KVBImagePickerAdditions.h"

#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Foundation/DispatchQueue.h"

namespace PHAssetKVBImagePickerAdditions {

namespace {

void request(const std::shared_ptr<platform::PhotoAsset>& asset, platform::Size size,
             platform::ImageContentMode contentMode, platform::ImageRequestOptions options,
             ResultHandler resultHandler) {
    // Everything is captured by copy because the caller's arguments are gone by the time the block
    // runs; mutable lets the handler be moved out of the capture.
    platform::DispatchQueue::global(platform::QueuePriority::High)->async([=]() mutable {
        // The handler moves on to the main queue, so what it holds is released there.
        platform::ImageManager::defaultManager().requestImageForAsset(
            asset, size, contentMode, options,
            [resultHandler =
                 std::move(resultHandler)](std::optional<platform::Image> image) mutable {
                platform::DispatchQueue::main()->async(
                    [resultHandler = std::move(resultHandler), image = std::move(image)] {
                        // An empty std::function throws when called, so a request without a
                        // handler is allowed to end quietly.
                        if (resultHandler) resultHandler(image);
                    });
            });
    });
}

} // namespace

std::shared_ptr<platform::PhotoAsset>
kvb_imagepicker_lastAssetWithType(platform::PhotoAssetMediaType type) {
    const auto found = platform::PhotoLibrary::shared().fetchAssets(
        {type, platform::PhotoFetchOptions::Sort::CreationDateAscending});
    // The sort is ascending by creation date, so the last object is the newest.
    return found.lastObject();
}

void kvb_imagepicker_requestImageWithSizeContentModeResultHandler(
    const std::shared_ptr<platform::PhotoAsset>& asset, platform::Size size,
    platform::ImageContentMode contentMode, ResultHandler resultHandler) {
    // Synchronous applies to the background queue, which waits for the picture; the caller returns
    // at once.
    request(asset, size, contentMode, {.synchronous = true, .networkAccessAllowed = true},
            std::move(resultHandler));
}

void kvb_imagepicker_requestLastImageWithSizeContentModeResultHandler(
    platform::Size size, platform::ImageContentMode contentMode, ResultHandler resultHandler) {
    auto asset = kvb_imagepicker_lastAssetWithType(platform::PhotoAssetMediaType::Image);
    if (!asset) {
        // This call happens before the function returns, unlike the other results, which arrive
        // later on the main queue.
        if (resultHandler) resultHandler(std::nullopt);
        return;
    }
    request(asset, size, contentMode, {.synchronous = true}, std::move(resultHandler));
}

} // namespace PHAssetKVBImagePickerAdditions
