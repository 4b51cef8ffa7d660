#pragma once

#include "Platform/Foundation/QVDate.h"
#include "Platform/UI/Image.h"

#include <cstdint>
#include <string>

namespace platform {

enum class PhotoAssetMediaType : int64_t { Unknown = 0, Image = 1, Video = 2, Audio = 3 };

// One photo or video of the library: its identity, kind, creation date and the picture at full
// size (a video's first frame). Immutable, so image requests may read it on any thread.
class PhotoAsset {
public:
    PhotoAsset(std::string localIdentifier, PhotoAssetMediaType mediaType, QVDate creationDate,
               Image image)
        : localIdentifier_(std::move(localIdentifier)), mediaType_(mediaType),
          creationDate_(creationDate), image_(std::move(image)) {}

    const std::string& localIdentifier() const { return localIdentifier_; }
    PhotoAssetMediaType mediaType() const { return mediaType_; }
    QVDate creationDate() const { return creationDate_; }
    int pixelWidth() const { return image_.pixelWidth(); }
    int pixelHeight() const { return image_.pixelHeight(); }
    const Image& image() const { return image_; }

private:
    std::string localIdentifier_;
    PhotoAssetMediaType mediaType_;
    QVDate creationDate_;
    Image image_;
};

} // namespace platform
