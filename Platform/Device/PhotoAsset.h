#pragma once

#include "Platform/Foundation/QVDate.h"
#include "Platform/UI/Image.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

enum class PhotoAssetMediaType : int64_t { Unknown = 0, Image = 1, Video = 2, Audio = 3 };

// One photo or video of the library: its identity, kind, creation date and the picture at full
// size (a video's first frame), held or drawn each time it is asked for. Immutable, so image
// requests may read it on any thread.
class PhotoAsset {
public:
    // Draws the full-size picture; called on any thread.
    using Drawing = std::function<Image()>;

    PhotoAsset(std::string localIdentifier, PhotoAssetMediaType mediaType, QVDate creationDate,
               Image image)
        : localIdentifier_(std::move(localIdentifier)), mediaType_(mediaType),
          creationDate_(creationDate), pixelWidth_(image.pixelWidth()),
          pixelHeight_(image.pixelHeight()),
          drawing_([image = std::move(image)] { return image; }) {}
    // A picture that costs memory only while it is being shown.
    PhotoAsset(std::string localIdentifier, PhotoAssetMediaType mediaType, QVDate creationDate,
               int pixelWidth, int pixelHeight, Drawing drawing)
        : localIdentifier_(std::move(localIdentifier)), mediaType_(mediaType),
          creationDate_(creationDate), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight),
          drawing_(std::move(drawing)) {}

    const std::string& localIdentifier() const { return localIdentifier_; }
    PhotoAssetMediaType mediaType() const { return mediaType_; }
    QVDate creationDate() const { return creationDate_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    Image image() const { return drawing_(); }

private:
    std::string localIdentifier_;
    PhotoAssetMediaType mediaType_;
    QVDate creationDate_;
    int pixelWidth_;
    int pixelHeight_;
    Drawing drawing_;
};

} // namespace platform
