/*
 * Cuts pictures to a rectangle and works out which part of a picture fits a container's shape. Two
 * units are in use: kvb_imagepicker_crop takes a rectangle in the image's own size, while
 * kvb_imagepicker_cropWithAbsoluteRect takes fractions from 0 to 1. The cropRect functions answer
 * in fractions, so their result suits the latter. Empty sizes yield no result.
 */
#include "Kit/KVBImagePickerController/Classes/Categories/UIImage+KVBImagePickerCrop.h"

#include <algorithm>
#include <cmath>

namespace KVBImagePickerCrop {

namespace {

bool isEmpty(platform::Size size) {
    // Written as negated comparisons so that NaN counts as empty too.
    return !(size.width > 0) || !(size.height > 0);
}

} // namespace

platform::Image kvb_imagepicker_fixOrientation(const platform::Image& image) {
    return image.redrawnUpright();
}

std::optional<platform::Image> kvb_imagepicker_squareImage(const platform::Image& image) {
    // Measured on the upright picture, which is what the cut is taken from.
    const platform::Size size = image.size();
    if (isEmpty(size)) return std::nullopt;
    const double w = size.width;
    const double h = size.height;
    // The longer side is trimmed equally at both ends, with the start cut to a whole number: 401
    // by 300 gives x = trunc(50.5) = 50 and a 300 by 300 square.
    const platform::Rect square = w > h ? platform::Rect{std::trunc((w - h) / 2), 0, h, h}
                                        : platform::Rect{0, std::trunc((h - w) / 2), w, w};
    return kvb_imagepicker_crop(image, square);
}

std::optional<platform::Image>
kvb_imagepicker_cropWithAbsoluteRect(const platform::Image& image, const platform::Rect& relative) {
    const platform::Size size = image.size();
    if (isEmpty(size)) return std::nullopt;
    // Parts outside the image are clipped off: x 0.5 with width 1 becomes width 0.5, which on an
    // image 1000 wide is 500 to 1000.
    const platform::Rect unit = relative.intersection({0, 0, 1, 1});
    if (unit.isNull() || unit.isEmpty()) return std::nullopt;
    return kvb_imagepicker_crop(image, {unit.minX() * size.width, unit.minY() * size.height,
                                        unit.width() * size.width, unit.height() * size.height});
}

std::optional<platform::Image> kvb_imagepicker_crop(const platform::Image& image,
                                                    const platform::Rect& pixels) {
    if (isEmpty(image.size())) return std::nullopt;
    return image.croppedToRect(pixels);
}

std::optional<platform::Rect>
kvb_imagepicker_cropRectInContainerWithSize(const platform::Image& image,
                                            platform::Size container) {
    return kvb_imagepicker_cropRectForImageWithSizeInContainerWithSize(image.size(), container);
}

std::optional<platform::Rect>
kvb_imagepicker_cropRectForImageWithSizeInContainerWithSize(platform::Size image,
                                                            platform::Size container) {
    return kvb_imagepicker_cropRectForImageWithSizeScaleInContainerWithSize(image, 1.0, container);
}

std::optional<platform::Rect>
kvb_imagepicker_cropRectForImageWithSizeScaleInContainerWithSize(platform::Size image, double scale,
                                                                 platform::Size container) {
    // These checks keep the divisions below from meeting a zero; a NaN scale fails as well.
    if (isEmpty(image) || isEmpty(container) || !(scale > 0)) return std::nullopt;
    const double imageRatio = image.width / image.height;
    const double containerRatio = container.width / container.height;
    double width = 1;
    double height = 1;
    // The side that is too long for the container shrinks and the other stays 1. A 2000 by 1000
    // image in a square container has ratios 2 and 1, so width is 0.5.
    if (imageRatio > containerRatio)
        width = containerRatio / imageRatio;
    else
        height = imageRatio / containerRatio;
    width /= scale;
    height /= scale;
    // Centred in the image: at scale 2 the example's sides are 0.25 and 0.5, so the origin is
    // (0.375, 0.25). A scale below 1 can give sides above 1 and a negative origin.
    return platform::Rect{(1 - width) / 2, (1 - height) / 2, width, height};
}

} // namespace KVBImagePickerCrop
