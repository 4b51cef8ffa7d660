#pragma once

#include "Platform/UI/Image.h"

#include <optional>
#include <string>

namespace platform {

// The pictures of named images, drawn by the client from the image table's steps (ArtworkTable)
// at each image's pixel size and scale: icons of the icon font, our own shapes, the wordmark,
// gradients and patterns. Each is drawn once per name, size and scale and kept in the image
// loader's memory cache, so frames reuse it; one that memory pressure dropped is drawn again.
// Main thread only.
class NamedImageArtwork {
public:
    // The picture of a named image that has no pixels of its own (upright, at the image's scale);
    // empty for a name the table gives no steps, or a step that cannot be drawn (an icon the font
    // lacks, an unknown shape), which drawing shows as a plain box.
    static std::optional<Image> drawnImage(const Image& named);
    // The memory cache's key of a named image's picture.
    static std::string cacheKey(const Image& named);
};

} // namespace platform
