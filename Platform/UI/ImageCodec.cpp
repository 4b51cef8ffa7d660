#include "Platform/UI/ImageCodec.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

namespace {

bool acceptableSize(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= ImageCodec::kMaxSide &&
           height <= ImageCodec::kMaxSide && width * height <= ImageCodec::kMaxPixels;
}

bool valid(const ImageCodec::Bitmap& bitmap) {
    return acceptableSize(bitmap.width, bitmap.height) &&
           bitmap.rgba.size() == static_cast<size_t>(bitmap.width) * bitmap.height * 4;
}

void appendTo(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<size_t>(size));
}

} // namespace

std::optional<ImageCodec::Bitmap> ImageCodec::decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return std::nullopt;
    if (!acceptableSize(width, height)) return std::nullopt;
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    Bitmap bitmap{width, height,
                  std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(width) * height * 4)};
    stbi_image_free(pixels);
    return bitmap;
}

std::optional<std::string> ImageCodec::encodePNG(const Bitmap& bitmap) {
    if (!valid(bitmap)) return std::nullopt;
    std::string out;
    if (!stbi_write_png_to_func(appendTo, &out, bitmap.width, bitmap.height, 4, bitmap.rgba.data(),
                                bitmap.width * 4))
        return std::nullopt;
    return out;
}

std::optional<std::string> ImageCodec::encodeJPEG(const Bitmap& bitmap, double quality) {
    if (!valid(bitmap)) return std::nullopt;
    const int q = std::clamp(static_cast<int>(std::lround(quality * 100)), 1, 100);
    std::string out;
    if (!stbi_write_jpg_to_func(appendTo, &out, bitmap.width, bitmap.height, 4, bitmap.rgba.data(),
                                q))
        return std::nullopt;
    return out;
}

std::optional<ImageCodec::Bitmap> ImageCodec::resample(const Bitmap& bitmap, int width,
                                                       int height) {
    if (!valid(bitmap) || !acceptableSize(width, height)) return std::nullopt;
    Bitmap out{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    if (!stbir_resize_uint8(bitmap.rgba.data(), bitmap.width, bitmap.height, bitmap.width * 4,
                            out.rgba.data(), width, height, width * 4, 4))
        return std::nullopt;
    return out;
}

} // namespace platform
