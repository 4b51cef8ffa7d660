/*
 * Looks an image up by name and returns it with a fixed rendering mode; the two public functions
 * differ in the mode they pass to one shared helper.
 */
#include "Classes/Presentation/Categories/UIImage+RenderingMode.h"

namespace RenderingMode {

namespace {

std::optional<platform::Image> imageNamedInMode(std::string_view name,
                                                platform::ImageRenderingMode mode) {
    auto image = platform::Image::imageNamed(name);
    if (image) return image->imageWithRenderingMode(mode);
    // Empty at this point: the failed lookup is passed on.
    return image;
}

} // namespace

std::optional<platform::Image> originalImageNamed(std::string_view name) {
    return imageNamedInMode(name, platform::ImageRenderingMode::AlwaysOriginal);
}

std::optional<platform::Image> templateImageNamed(std::string_view name) {
    return imageNamedInMode(name, platform::ImageRenderingMode::AlwaysTemplate);
}

} // namespace RenderingMode
