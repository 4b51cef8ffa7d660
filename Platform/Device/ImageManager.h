#pragma once

#include "Platform/UI/Image.h"
#include "Platform/UI/Size.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

class PhotoAsset;

enum class ImageContentMode : int64_t { AspectFit = 0, AspectFill = 1 };

struct ImageRequestOptions {
    enum class DeliveryMode : int64_t { Opportunistic = 0, HighQualityFormat = 1, FastFormat = 2 };
    enum class ResizeMode : int64_t { None = 0, Fast = 1, Exact = 2 };

    bool synchronous = false;
    bool networkAccessAllowed = false;
    DeliveryMode deliveryMode = DeliveryMode::Opportunistic;
    ResizeMode resizeMode = ResizeMode::Fast;
};

// Pictures of library assets at a target size in pixels: scaled down (never up) so that they fit
// in it or fill it, upright at scale 1; kMaximumSize asks for the full picture. An asset without
// pixels yields no image. A synchronous request answers before it returns, on the calling
// thread; others on a later turn of the main queue. Thread-safe.
class ImageManager {
public:
    static constexpr Size kMaximumSize{-1, -1};

    static ImageManager& defaultManager();

    void requestImageForAsset(const std::shared_ptr<PhotoAsset>& asset, Size targetSize,
                              ImageContentMode contentMode, const ImageRequestOptions& options,
                              std::function<void(std::optional<Image> image)> resultHandler) const;

    // What a request answers.
    static std::optional<Image> imageForAsset(const PhotoAsset& asset, Size targetSize,
                                              ImageContentMode contentMode);
};

} // namespace platform
