#pragma once

#include "Platform/UI/Image.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/Size.h"

#include <optional>

// Cutting rectangles out of an image, always from its upright redraw at scale 1, so one point of
// the result is one pixel. A pixel rectangle is in points of the upright image; a relative one in
// fractions (0 to 1) of its width and height, as the crop view makes it. Rectangles are held to
// the image; an empty image, an empty cut or a zero size gives nothing. Any thread.
namespace KVBImagePickerCrop {

// The same picture, upright, at scale 1.
platform::Image kvb_imagepicker_fixOrientation(const platform::Image& image);
// The middle square, as large as the shorter side.
std::optional<platform::Image> kvb_imagepicker_squareImage(const platform::Image& image);
std::optional<platform::Image> kvb_imagepicker_cropWithAbsoluteRect(const platform::Image& image,
                                                                    const platform::Rect& relative);
std::optional<platform::Image> kvb_imagepicker_crop(const platform::Image& image,
                                                    const platform::Rect& pixels);
// The centred part of an image that an aspect-filling container of that shape shows, zoomed by
// the scale, as a relative rectangle.
std::optional<platform::Rect>
kvb_imagepicker_cropRectInContainerWithSize(const platform::Image& image, platform::Size container);
std::optional<platform::Rect>
kvb_imagepicker_cropRectForImageWithSizeInContainerWithSize(platform::Size image,
                                                            platform::Size container);
std::optional<platform::Rect>
kvb_imagepicker_cropRectForImageWithSizeScaleInContainerWithSize(platform::Size image, double scale,
                                                                 platform::Size container);

} // namespace KVBImagePickerCrop
