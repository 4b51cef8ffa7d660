/*
 * Turns PNG bytes into 8-bit RGBA and back. Decoding takes one of two paths by the shrink factor:
 * at 1, libpng's simplified calls fill a full bitmap after a trial read has found all the rows;
 * above 1, its row calls feed running sums that become one output row per block of rows. Both
 * paths refuse a file whose header disagrees with the size passed in. Errors in the row calls come
 * back by a long jump, so the buffers belong to the callers of the functions that set the jump
 * point.
 */
#include "Platform/UI/PNGCodec.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <memory>
#include <vector>

namespace platform {

namespace {

using Reading = std::unique_ptr<png_image, decltype(&png_image_free)>;

// The read position in bytes held elsewhere. The offset stays within the bytes, so the subtraction
// in the read callback cannot wrap.
struct RowSource {
    std::string_view bytes;
    size_t offset = 0;
};

void readFromSource(png_structp png, png_bytep into, png_size_t length) {
    auto& source = *static_cast<RowSource*>(png_get_io_ptr(png));
    // png_error does not return but jumps back to the setjmp of the running read, so the copy
    // happens only when enough bytes are left.
    if (length > source.bytes.size() - source.offset) png_error(png, "The picture ends early");
    std::copy_n(source.bytes.data() + source.offset, length, into);
    source.offset += length;
}

// libpng requires that an error handler not return; this one makes the setjmp yield 1, and the
// function that set it returns false.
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
    // Checked before the row buffer is sized from the header's numbers.
    if (!ImageCodec::acceptableSize(png_get_image_width(png, info),
                                    png_get_image_height(png, info)))
        return false;
    // Gives 7 for an interlaced picture and 1 otherwise; libpng needs the call before the info is
    // updated.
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
    // Runs after success and failure alike, and copes with an info struct that could not be made.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return whole;
}

// The output row being made of `factor` source rows: sums of alpha-weighted samples and of alpha
// for each output pixel, so a transparent pixel's colour weighs nothing.
struct Shrinking {
    int factor = 1;
    ImageCodec::Bitmap* out = nullptr;
    // Four sums for each output pixel: red, green and blue times alpha, then alpha alone. 32 bits
    // hold them for factors up to 256, as 256 * 256 * 255 * 255 is about 4.26 billion.
    std::vector<uint32_t> sums;
    int rowsSummed = 0;
};

void addRow(Shrinking& shrinking, const png_byte* rgba, int width) {
    for (int x = 0; x < width; ++x) {
        const png_byte* pixel = rgba + size_t(x) * 4;
        uint32_t* sum = &shrinking.sums[size_t(x / shrinking.factor) * 4];
        for (int channel = 0; channel < 3; ++channel)
            sum[channel] += uint32_t(pixel[channel]) * pixel[3];
        sum[3] += pixel[3];
    }
    ++shrinking.rowsSummed;
}

void emitRow(Shrinking& shrinking, int sourceWidth, int y) {
    const int width = shrinking.out->width;
    for (int x = 0; x < width; ++x) {
        // The last block in a row may be narrower: at width 10 and factor 4, output pixel 2
        // averages 10 - 8 = 2 columns.
        const int columns = std::min(shrinking.factor, sourceWidth - x * shrinking.factor);
        const auto count = uint32_t(columns * shrinking.rowsSummed);
        const uint32_t* sum = &shrinking.sums[size_t(x) * 4];
        uint8_t* pixel = &shrinking.out->rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
        // Colour is divided by the summed alpha, alpha by the number of pixels, both rounded to
        // nearest. One opaque red pixel among three clear ones gives red (65025 + 127) / 255 = 255
        // and alpha (255 + 2) / 4 = 64.
        const uint32_t alpha = sum[3];
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = alpha == 0 ? 0 : uint8_t((sum[channel] + alpha / 2) / alpha);
        pixel[3] = uint8_t((alpha + count / 2) / count);
    }
    std::fill(shrinking.sums.begin(), shrinking.sums.end(), 0);
    shrinking.rowsSummed = 0;
}

// Reads the rows one at a time as RGBA and folds each into the shrunk bitmap. The function that
// sets the jump point holds no object with a destructor.
bool readShrunk(png_structp png, png_infop info, RowSource& source, ImageCodec::Size size,
                std::vector<png_byte>& row, Shrinking& shrinking) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &source, readFromSource);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // The bitmap and sums were sized from `size`, so a larger header would write past them.
    // Interlaced rows arrive in passes, which the single loop below cannot average.
    if (width != size.width || height != size.height ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return false;
    // Together these bring each colour type and depth to four bytes a pixel, with opaque alpha
    // where the file has none; addRow relies on that layout.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4) return false;
    row.resize(size_t(width) * 4);
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, row.data(), nullptr);
        addRow(shrinking, row.data(), int(width));
        // The last block may have fewer rows: height 10 and factor 4 emits after rows 3, 7 and 9,
        // into output rows 0, 1 and 2.
        if (shrinking.rowsSummed == shrinking.factor || y + 1 == height)
            emitRow(shrinking, int(width), int(y / png_uint_32(shrinking.factor)));
    }
    return true;
}

std::optional<ImageCodec::Bitmap> decodeShrunk(std::string_view bytes, ImageCodec::Size size,
                                               int factor) {
    // Rounded up, so a partial block at the right or bottom edge gets a pixel of its own: 10 wide
    // at factor 4 makes 3.
    ImageCodec::Bitmap bitmap{
        int((size.width + factor - 1) / factor), int((size.height + factor - 1) / factor), {}};
    bitmap.rgba.resize(size_t(bitmap.width) * size_t(bitmap.height) * 4);
    Shrinking shrinking{factor, &bitmap, std::vector<uint32_t>(size_t(bitmap.width) * 4), 0};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignoreWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    RowSource source{bytes};
    std::vector<png_byte> row;
    const bool read = info && readShrunk(png, info, source, size, row, shrinking);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!read) return std::nullopt;
    return bitmap;
}

// The caller must make sure that four bytes are there. The cast to unsigned keeps a byte above 127
// from spreading its sign over the higher bits.
uint32_t bigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

} // namespace

std::optional<ImageCodec::Size> PNGCodec::dimensions(std::string_view bytes) {
    // The signature, then the header chunk: its length (13), type, width and height.
    if (bytes.size() < 24 || bigEndian(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return ImageCodec::Size{bigEndian(bytes, 16), bigEndian(bytes, 20)};
}

std::optional<ImageCodec::Bitmap> PNGCodec::decode(std::string_view bytes, ImageCodec::Size size) {
    if (const int factor = ImageCodec::shrinkFactor(size); factor > 1)
        return decodeShrunk(bytes, size, factor);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Releases libpng's read state on the early returns as well.
    Reading reading(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (image.width != size.width || image.height != size.height || !holdsEveryRow(bytes))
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
    // With no buffer the first call only works out the room needed; the second writes and sets
    // `size` to the bytes used, to which the string is cut. The stride of 0 means rows packed
    // without padding.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, bitmap.rgba.data(), 0, nullptr))
        return std::nullopt;
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, bitmap.rgba.data(), 0, nullptr))
        return std::nullopt;
    out.resize(size);
    return out;
}

} // namespace platform
