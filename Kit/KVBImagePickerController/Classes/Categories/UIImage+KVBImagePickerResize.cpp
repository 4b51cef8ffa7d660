/*
 * Finds a target size in the image's own proportions, then has the image drawn at it. The two
 * image functions go through the two size functions, which share one helper and differ only in the
 * side that gets the length; a refused size ends the call before anything is drawn.
 */
#include "Kit/KVBImagePickerController/Classes/Categories/UIImage+KVBImagePickerResize.h"

namespace KVBImagePickerResize {

namespace {

// A size of 4000 by 3000 with a length of 1000 gives 1000 by 750 for the longer side and about
// 1333.3 by 1000 for the shorter.
std::optional<platform::Size> scaledSize(platform::Size size, double length, bool longer) {
    // Written as negated comparisons so that NaN is refused too.
    if (!(size.width > 0) || !(size.height > 0) || !(length > 0)) return std::nullopt;
    const double ratio = size.width / size.height;
    // A square takes the second branch either way.
    if (ratio > 1)
        return longer ? platform::Size{length, length / ratio}
                      : platform::Size{length * ratio, length};
    return longer ? platform::Size{length * ratio, length} : platform::Size{length, length / ratio};
}

} // namespace

std::optional<platform::Size> sizeWithMaxDimension(platform::Size size, double length) {
    return scaledSize(size, length, true);
}

std::optional<platform::Size> sizeWithMinDimension(platform::Size size, double length) {
    return scaledSize(size, length, false);
}

std::optional<platform::Image>
kvb_imagepicker_resizeImageWithMaxDimension(const platform::Image& image, double length) {
    auto target = sizeWithMaxDimension(image.size(), length);
    if (!target) return std::nullopt;
    return image.resizedToSize(*target);
}

std::optional<platform::Image>
kvb_imagepicker_resizeImageWithMinDimension(const platform::Image& image, double length) {
    auto target = sizeWithMinDimension(image.size(), length);
    if (!target) return std::nullopt;
    return image.resizedToSize(*target);
}

} // namespace KVBImagePickerResize
