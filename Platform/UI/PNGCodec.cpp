#include "Platform/UI/PNGCodec.h"

#include <png.h>

#include <memory>

namespace platform {

namespace {

using Reading = std::unique_ptr<png_image, decltype(&png_image_free)>;

} // namespace

std::optional<ImageCodec::Bitmap> PNGCodec::decode(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Reading reading(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (!ImageCodec::acceptableSize(image.width, image.height)) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    ImageCodec::Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    bitmap.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr))
        return std::nullopt;
    return bitmap;
}

std::optional<std::string> PNGCodec::encode(const ImageCodec::Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, bitmap.rgba.data(), 0, nullptr))
        return std::nullopt;
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, bitmap.rgba.data(), 0, nullptr))
        return std::nullopt;
    out.resize(size);
    return out;
}

} // namespace platform
