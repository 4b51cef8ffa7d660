/*
 * Answers picture requests by applying one scale to both sides of an asset's full picture, which
 * keeps its proportions. The request method only decides when the handler runs; both ways share
 * the same static calculation.
 */
#include "Platform/Device/ImageManager.h"

#include "Platform/Device/PhotoAsset.h"
#include "Platform/Foundation/DispatchQueue.h"

#include <algorithm>

namespace platform {

ImageManager& ImageManager::defaultManager() {
    static ImageManager manager;
    return manager;
}

std::optional<Image> ImageManager::imageForAsset(const PhotoAsset& asset, Size targetSize,
                                                 ImageContentMode contentMode) {
    const Image full = asset.image();
    if (!full.hasPixels()) return std::nullopt;
    const Size size = full.size();
    // Tested before the divisions: an empty picture would divide by zero, and kMaximumSize, being
    // -1 by -1, would give a negative scale.
    if (targetSize == kMaximumSize || size.width <= 0 || size.height <= 0) return full;
    const double fitScale =
        std::min(targetSize.width / size.width, targetSize.height / size.height);
    const double fillScale =
        std::max(targetSize.width / size.width, targetSize.height / size.height);
    // For a size of 4000 by 3000 and a target of 1000 by 1000 the scales are 0.25 and 0.333:
    // fitting gives 1000 by 750, filling about 1333 by 1000, with nothing cropped.
    const double scale = contentMode == ImageContentMode::AspectFit ? fitScale : fillScale;
    if (scale >= 1 || scale <= 0) return full.redrawnUpright();
    return full.resizedToSize({size.width * scale, size.height * scale});
}

void ImageManager::requestImageForAsset(
    const std::shared_ptr<PhotoAsset>& asset, Size targetSize, ImageContentMode contentMode,
    const ImageRequestOptions& options,
    std::function<void(std::optional<Image> image)> resultHandler) const {
    if (!resultHandler) return;
    if (options.synchronous) {
        resultHandler(asset ? imageForAsset(*asset, targetSize, contentMode) : std::nullopt);
        return;
    }
    DispatchQueue::main()->async(
        [asset, targetSize, contentMode, resultHandler = std::move(resultHandler)] {
            resultHandler(asset ? imageForAsset(*asset, targetSize, contentMode) : std::nullopt);
        });
}

} // namespace platform
