/*
 * Turns raw RGB bytes into a PNG held in a string, and checks PNG bytes at two depths. Encoding
 * puts a filter byte before each row, deflates the rows with zlib and frames the result as IHDR,
 * IDAT and IEND chunks. The size query rests on the header check, which looks at the first 33
 * bytes only; the full decode instead hands the bytes to Cairo and costs memory in proportion to
 * the picture.
 */
#include "Server/Media/PngEncoder.h"

#include <cairo.h>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace server {

namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);

void appendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char((value >> shift) & 0xFF));
}

uint32_t readBigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    // The cast matters where char is signed: a byte of 0x80 or more would otherwise sign-extend
    // and overwrite the bits already gathered. Callers make sure that four bytes follow `at`.
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The length counts the data alone while the CRC covers type and data, so those two are joined
// before the sum is taken. An empty chunk still gets a zero length, its type and a CRC.
void appendChunk(std::string& out, std::string_view type, std::string_view data) {
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    std::string body(type);
    body += data;
    out += body;
    appendBigEndian(out, static_cast<uint32_t>(
                             crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

} // namespace

std::string PngEncoder::encode(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgb) {
    if (width == 0 || height == 0 || rgb.size() != size_t(width) * height * 3)
        throw std::invalid_argument("The picture's size does not match its pixels.");
    // Each row starts with its filter type, 0 (none).
    std::string raw;
    raw.reserve((size_t(width) * 3 + 1) * height);
    for (uint32_t row = 0; row < height; ++row) {
        raw.push_back('\0');
        raw.append(reinterpret_cast<const char*>(&rgb[size_t(row) * width * 3]), size_t(width) * 3);
    }
    // compressBound gives the worst case, so the buffer is large enough; compress2 then overwrites
    // the size with the bytes really used, and the string is cut to that.
    uLongf compressedSize = compressBound(raw.size());
    std::string compressed(compressedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &compressedSize,
                  reinterpret_cast<const Bytef*>(raw.data()), raw.size(), Z_BEST_SPEED) != Z_OK) {
        throw std::runtime_error("The picture could not be compressed.");
    }
    compressed.resize(compressedSize);

    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    // Bit depth 8 and colour type 2 (RGB), then the standard compression and filter methods and no
    // interlacing. The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);

    std::string png(kSignature);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", "");
    return png;
}

bool PngEncoder::isPNG(std::string_view bytes) {
    // Signature 8, chunk length and type 8, IHDR data 13, CRC 4: with 33 bytes present, each fixed
    // offset read below is in range.
    constexpr size_t kHeaderEnd = 8 + 8 + 13 + 4;
    if (bytes.size() < kHeaderEnd || bytes.substr(0, 8) != kSignature) return false;
    if (readBigEndian(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return false;
    uint32_t crc =
        static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 12), 4 + 13));
    return readBigEndian(bytes, 16) > 0 && readBigEndian(bytes, 20) > 0 &&
           readBigEndian(bytes, 29) == crc;
}

std::optional<PngEncoder::Size> PngEncoder::pictureSize(std::string_view bytes) {
    if (!isPNG(bytes)) return std::nullopt;
    return Size{readBigEndian(bytes, 16), readBigEndian(bytes, 20)};
}

bool PngEncoder::decodes(std::string_view bytes) {
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        // The closure is the view of the unread bytes. Each call consumes its front, so a request
        // past the end becomes a read error and not an overrun.
        auto& rest = *static_cast<std::string_view*>(closure);
        if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
        std::copy_n(rest.data(), length, data);
        rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string_view rest = bytes;
    // Cairo's reader takes libpng's warnings (rows missing, data cut short) as failures too.
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(read, &rest);
    const bool decoded = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return decoded;
}

} // namespace server
