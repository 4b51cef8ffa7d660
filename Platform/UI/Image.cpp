/*
 * Builds pictures and derives new ones from them. Pictures come from raw pixels, from encoded
 * bytes or from a catalog entry, and the last kind carries only a size and a name. Pixels stay in
 * stored order behind a shared pointer to const data, so copies are cheap and no operation changes
 * an existing picture. Cropping and resizing both start from redrawnUpright, which applies
 * orientation and scale first, so their own arithmetic is in plain upright pixels.
 */
#include "Platform/UI/Image.h"

#include "Platform/UI/ImageCatalog.h"
#include "Platform/UI/ImageCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

bool isTurned(ImageOrientation orientation) {
    return orientation == ImageOrientation::Left || orientation == ImageOrientation::Right ||
           orientation == ImageOrientation::LeftMirrored ||
           orientation == ImageOrientation::RightMirrored;
}

// The stored pixel shown at (x, y) of the upright picture.
std::pair<int, int> storedPixel(ImageOrientation orientation, int w, int h, int x, int y) {
    // Maps from the upright position back to the stored one; w and h are the stored size. For the
    // turned cases x runs below h and y below w. With Right and a stored 3 by 2 picture, upright
    // (0, 0) reads stored (0, 1) and upright (1, 2) reads stored (2, 0).
    switch (orientation) {
    case ImageOrientation::Up:
        return {x, y};
    case ImageOrientation::UpMirrored:
        return {w - 1 - x, y};
    case ImageOrientation::Down:
        return {w - 1 - x, h - 1 - y};
    case ImageOrientation::DownMirrored:
        return {x, h - 1 - y};
    case ImageOrientation::LeftMirrored:
        return {y, x};
    case ImageOrientation::Right:
        return {y, h - 1 - x};
    case ImageOrientation::RightMirrored:
        return {w - 1 - y, h - 1 - x};
    case ImageOrientation::Left:
        return {w - 1 - y, x};
    }
    return {x, y};
}

int wholePixels(double value) {
    return std::max(1, static_cast<int>(std::lround(value)));
}

} // namespace

Image Image::withPixelSize(int width, int height, double scale, ImageOrientation orientation) {
    Image image;
    image.width_ = std::max(0, width);
    image.height_ = std::max(0, height);
    // A zero, negative or NaN scale becomes 1, so size() can divide by it.
    image.scale_ = scale > 0 ? scale : 1;
    image.orientation_ = orientation;
    return image;
}

std::optional<Image> Image::withPixels(int width, int height, std::vector<uint8_t> rgba,
                                       double scale, ImageOrientation orientation) {
    // The sign checks come first because a negative int would turn into a huge size_t; the cast
    // then keeps the product out of int range. A 2 by 3 picture needs exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
        return std::nullopt;
    Image image = withPixelSize(width, height, scale, orientation);
    image.pixels_ = std::make_shared<const std::vector<uint8_t>>(std::move(rgba));
    return image;
}

std::optional<Image> Image::imageNamed(std::string_view name) {
    return imageNamedInBundle(name, {});
}

std::optional<Image> Image::imageNamedInBundle(std::string_view name, std::string_view bundle) {
    const auto entry = ImageCatalog::entryNamed(name, bundle);
    if (!entry) return std::nullopt;
    // Catalog sizes are in points: 10 by 10 at scale 2 is stored as 20 by 20 pixels, and size()
    // gives 10 by 10 again.
    Image image = withPixelSize(wholePixels(entry->width * entry->scale),
                                wholePixels(entry->height * entry->scale), entry->scale);
    image.name_ = std::string(name);
    return image;
}

std::optional<Image> Image::decode(std::string_view bytes, double scale) {
    auto bitmap = ImageCodec::decode(bytes);
    if (!bitmap) return std::nullopt;
    return withPixels(bitmap->width, bitmap->height, std::move(bitmap->rgba), scale);
}

Size Image::size() const {
    // Stored 40 by 20 pixels at scale 2, turned Left, measure 10 by 20 points.
    const double w = isTurned(orientation_) ? height_ : width_;
    const double h = isTurned(orientation_) ? width_ : height_;
    return {w / scale_, h / scale_};
}

const std::vector<uint8_t>& Image::pixels() const {
    // Static, so the reference outlives the call; a reference to real pixels lasts only while some
    // copy of the picture holds them.
    static const std::vector<uint8_t> none;
    return pixels_ ? *pixels_ : none;
}

std::optional<std::array<uint8_t, 4>> Image::pixelAt(int x, int y) const {
    if (!pixels_ || x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
    const uint8_t* p = pixels_->data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return std::array<uint8_t, 4>{p[0], p[1], p[2], p[3]};
}

Image Image::withOrientation(ImageOrientation orientation) const {
    Image image = *this;
    // Only the label changes; the pixels stay where they are until redrawnUpright moves them.
    image.orientation_ = orientation;
    return image;
}

std::optional<std::string> Image::pngData() const {
    if (!pixels_) return std::nullopt;
    // The encoder gets the stored pixels without orientation or scale, so a turned picture has to
    // go through redrawnUpright first to be encoded as shown.
    return ImageCodec::encodePNG({width_, height_, *pixels_});
}

std::optional<std::string> Image::jpegData(double quality) const {
    if (!pixels_) return std::nullopt;
    return ImageCodec::encodeJPEG({width_, height_, *pixels_}, quality);
}

Image Image::redrawnUpright() const {
    // Two sizes matter here: the stored pixels turned upright, and the point size the result must
    // have. Stored 40 by 20 at scale 2, turned Left, becomes 20 by 40 and is then resampled to 10
    // by 20. The result is a new picture, without the name or rendering mode.
    const int uprightWidth = isTurned(orientation_) ? height_ : width_;
    const int uprightHeight = isTurned(orientation_) ? width_ : height_;
    const Size points = size();
    const int targetWidth = wholePixels(points.width);
    const int targetHeight = wholePixels(points.height);
    if (!pixels_) return withPixelSize(targetWidth, targetHeight);

    std::vector<uint8_t> upright(static_cast<size_t>(uprightWidth) * uprightHeight * 4);
    // Walks the destination rather than the source, so each upright pixel is written exactly once.
    for (int y = 0; y < uprightHeight; ++y) {
        for (int x = 0; x < uprightWidth; ++x) {
            const auto [sx, sy] = storedPixel(orientation_, width_, height_, x, y);
            std::memcpy(&upright[(static_cast<size_t>(y) * uprightWidth + x) * 4],
                        &(*pixels_)[(static_cast<size_t>(sy) * width_ + sx) * 4], 4);
        }
    }
    if (targetWidth == uprightWidth && targetHeight == uprightHeight)
        return *withPixels(uprightWidth, uprightHeight, std::move(upright));
    auto resampled = ImageCodec::resample({uprightWidth, uprightHeight, std::move(upright)},
                                          targetWidth, targetHeight);
    // A failed resampling still answers the right size, but without pixels.
    if (!resampled) return withPixelSize(targetWidth, targetHeight);
    return *withPixels(targetWidth, targetHeight, std::move(resampled->rgba));
}

std::optional<Image> Image::croppedToRect(const Rect& rect) const {
    const Image upright = redrawnUpright();
    // Clipping to the picture keeps the row copies below inside both buffers: x 90 and width 20 on
    // a picture 100 wide leave x0 90 and w 10.
    const Rect area =
        rect.integral().intersection({0, 0, double(upright.width_), double(upright.height_)});
    if (area.isEmpty()) return std::nullopt;
    const int x0 = static_cast<int>(area.origin.x);
    const int y0 = static_cast<int>(area.origin.y);
    const int w = static_cast<int>(area.size.width);
    const int h = static_cast<int>(area.size.height);
    if (!upright.pixels_) return withPixelSize(w, h);
    std::vector<uint8_t> cut(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        std::memcpy(&cut[static_cast<size_t>(y) * w * 4],
                    &(*upright.pixels_)[(static_cast<size_t>(y0 + y) * upright.width_ + x0) * 4],
                    static_cast<size_t>(w) * 4);
    }
    return withPixels(w, h, std::move(cut));
}

Image Image::resizedToSize(Size size) const {
    // The starting point is the picture at its point size, so 40 by 20 pixels at scale 2 are
    // scaled from 20 by 10. Width and height are taken as given, without keeping proportions.
    const Image upright = redrawnUpright();
    const int w = wholePixels(size.width);
    const int h = wholePixels(size.height);
    if (!upright.pixels_) return withPixelSize(w, h);
    if (w == upright.width_ && h == upright.height_) return upright;
    auto resampled =
        ImageCodec::resample({upright.width_, upright.height_, *upright.pixels_}, w, h);
    if (!resampled) return withPixelSize(w, h);
    return *withPixels(w, h, std::move(resampled->rgba));
}

bool operator==(const Image& a, const Image& b) {
    if (a.width_ != b.width_ || a.height_ != b.height_ || a.scale_ != b.scale_ ||
        a.orientation_ != b.orientation_ || a.renderingMode_ != b.renderingMode_ ||
        a.name_ != b.name_)
        return false;
    // Copies sharing one buffer, or two pictures without pixels, are equal without comparing
    // bytes; a picture with pixels never equals one without.
    if (a.pixels_ == b.pixels_) return true;
    return a.pixels_ && b.pixels_ && *a.pixels_ == *b.pixels_;
}

} // namespace platform
