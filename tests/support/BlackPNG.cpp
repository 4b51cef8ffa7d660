/*
 * Builds a one-bit greyscale PNG in memory as a signature followed by header, data and end chunks.
 * The same all-zero row is fed to zlib once per line, so memory use follows the row width and the
 * compressed size, not the pixel count.
 */
#include "tests/support/BlackPNG.h"

#include <zlib.h>

#include <string_view>
#include <vector>

namespace qvtest {

namespace {

void appendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The length field counts the data alone, while the checksum covers type and data together, as PNG
// requires.
void appendChunk(std::string& out, std::string_view type, std::string_view data) {
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type) + std::string(data);
    out += body;
    appendBigEndian(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                     uInt(body.size()))));
}

} // namespace

// A width of 10 needs two pixel bytes, so each row is three bytes with its filter byte.
std::string blackPNG(uint32_t width, uint32_t height) {
    // Each row: its filter type (none), then one bit a pixel.
    std::vector<Bytef> row(1 + (width + 7) / 8, 0);
    std::vector<Bytef> buffer(64 * 1024);
    std::string compressed;
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    // The extra turn at y == height supplies no input and only finishes the stream.
    for (uint32_t y = 0; y <= height; ++y) {
        const bool last = y == height;
        stream.next_in = last ? nullptr : row.data();
        stream.avail_in = last ? 0 : uInt(row.size());
        // A completely filled buffer means that deflate may hold more output.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(reinterpret_cast<const char*>(buffer.data()),
                              buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);

    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x01\x00\x00\x00\x00", 5);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", "");
    return png;
}

} // namespace qvtest
