#pragma once

#include "Platform/UI/Image.h"
#include "Platform/UI/Size.h"

#include <optional>

// Scaling an image so that its longer (max) or shorter (min) side has a length, up or down, drawn
// upright at scale 1. The target sizes are exact (fractional); the picture has whole pixels. An
// empty image or a length that is not positive gives nothing. Any thread.
namespace KVBImagePickerResize {

std::optional<platform::Size> sizeWithMaxDimension(platform::Size size, double length);
std::optional<platform::Size> sizeWithMinDimension(platform::Size size, double length);
std::optional<platform::Image>
kvb_imagepicker_resizeImageWithMaxDimension(const platform::Image& image, double length);
std::optional<platform::Image>
kvb_imagepicker_resizeImageWithMinDimension(const platform::Image& image, double length);

} // namespace KVBImagePickerResize
