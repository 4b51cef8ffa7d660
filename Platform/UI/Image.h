#pragma once

#include "Platform/UI/ImageOrientation.h"
#include "Platform/UI/ImageRenderingMode.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/Size.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A picture: its stored pixel size, scale (pixels per point) and orientation, and, when known,
// its RGBA8 pixels (row-major, in stored orientation). Named images carry a size but no pixels.
// Copies share the pixels. "No image" is an empty optional, as the platform answers nil.
class Image {
public:
    // A picture of a known size whose pixels are not at hand.
    static Image withPixelSize(int width, int height, double scale = 1,
                               ImageOrientation orientation = ImageOrientation::Up);
    // Empty when the pixel count does not match the size or the size is not positive.
    static std::optional<Image> withPixels(int width, int height, std::vector<uint8_t> rgba,
                                           double scale = 1,
                                           ImageOrientation orientation = ImageOrientation::Up);
    // From the application's name table (Resources/Images/images.json); empty for unknown names.
    static std::optional<Image> imageNamed(std::string_view name);
    // From a bundle's table (Resources/<bundle>.bundle/images.json); empty for unknown names.
    static std::optional<Image> imageNamedInBundle(std::string_view name, std::string_view bundle);
    // PNG or JPEG; empty for anything malformed or too large.
    static std::optional<Image> decode(std::string_view bytes, double scale = 1);

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    double scale() const { return scale_; }
    ImageOrientation orientation() const { return orientation_; }
    // In points, as shown upright.
    Size size() const;
    const std::string& name() const { return name_; }
    bool hasPixels() const { return pixels_ != nullptr; }
    const std::vector<uint8_t>& pixels() const;
    // The pixels as long as any copy of the picture holds them: what a cache keyed by a picture
    // keeps without keeping the picture alive.
    std::weak_ptr<const std::vector<uint8_t>> weakPixels() const { return pixels_; }
    // The stored pixel at (x, y); empty outside the image or without pixels.
    std::optional<std::array<uint8_t, 4>> pixelAt(int x, int y) const;

    Image withOrientation(ImageOrientation orientation) const;
    ImageRenderingMode renderingMode() const { return renderingMode_; }
    // The same picture drawn in the given mode.
    Image imageWithRenderingMode(ImageRenderingMode mode) const {
        Image image = *this;
        image.renderingMode_ = mode;
        return image;
    }
    std::optional<std::string> pngData() const;
    std::optional<std::string> jpegData(double quality) const;

    // Pixel arithmetic. Each result is upright at scale 1, so one of its points is one pixel.
    // The picture drawn upright at its point size.
    Image redrawnUpright() const;
    // The part of the upright picture inside `rect` (made integral and clipped to the picture);
    // empty when nothing is left.
    std::optional<Image> croppedToRect(const Rect& rect) const;
    // The upright picture scaled to `size` (rounded to whole pixels, at least one).
    Image resizedToSize(Size size) const;

    friend bool operator==(const Image& a, const Image& b);

private:
    Image() = default;

    int width_ = 0;
    int height_ = 0;
    double scale_ = 1;
    ImageOrientation orientation_ = ImageOrientation::Up;
    ImageRenderingMode renderingMode_ = ImageRenderingMode::Automatic;
    std::string name_;
    std::shared_ptr<const std::vector<uint8_t>> pixels_;
};

} // namespace platform
