#include "Platform/UI/PNGCodec.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <memory>
#include <vector>

namespace platform {

namespace {

using Reading = std::unique_ptr<png_image, decltype(&png_image_free)>;

struct RowSource {
    std::string_view bytes;
    size_t offset = 0;
};

void readFromSource(png_structp png, png_bytep into, png_size_t length) {
    auto& source = *static_cast<RowSource*>(png_get_io_ptr(png));
    if (length > source.bytes.size() - source.offset) png_error(png, "The picture ends early");
    std::copy_n(source.bytes.data() + source.offset, length, into);
    source.offset += length;
}

void jumpBack(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Reads every row, one at a time into one row's room, and tells whether all are there. The
// function that sets the jump point holds no object with a destructor.
bool readRows(png_structp png, png_infop info, RowSource& source, std::vector<png_byte>& row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &source, readFromSource);
    png_read_info(png, info);
    if (!ImageCodec::acceptableSize(png_get_image_width(png, info),
                                    png_get_image_height(png, info)))
        return false;
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    row.resize(png_get_rowbytes(png, info));
    const png_uint_32 height = png_get_image_height(png, info);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, row.data(), nullptr);
    return true;
}

// A header may promise hundreds of megabytes of pixels the file does not hold: the rows are read
// as they come first, so a short picture is refused before the bitmap is made.
bool holdsEveryRow(std::string_view bytes) {
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    RowSource source{bytes};
    std::vector<png_byte> row;
    const bool whole = info && readRows(png, info, source, row);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return whole;
}

} // namespace

std::optional<ImageCodec::Bitmap> PNGCodec::decode(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Reading reading(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (!ImageCodec::acceptableSize(image.width, image.height) || !holdsEveryRow(bytes))
        return std::nullopt;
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
