/*
 * Looks an icon up by name in two places, turning to the resource bundle only after a miss.
 */
#include "Kit/KVBImagePickerController/Classes/Categories/UIImage+KVBImagePickerBundle.h"

namespace KVBImagePickerBundle {

std::optional<platform::Image> kvb_imagepicker_bundledImage(std::string_view name) {
    if (auto image = platform::Image::imageNamed(name)) return image;
    return platform::Image::imageNamedInBundle(name, kBundleName);
}

} // namespace KVBImagePickerBundle
