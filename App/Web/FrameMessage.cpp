#include "App/Web/FrameMessage.h"

#include "App/Web/FrameDelta.h"
#include "App/Web/RunDeflate.h"
#include "Platform/Drawing/PixelBuffer.h"
#include "Platform/Foundation/JSON.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Rows are filtered into pieces of about this many bytes, each deflated while it is in cache.
constexpr size_t kPieceBytes = 64 * 1024;
// Filter types of a PNG row: as it is, and less the row above.
constexpr uint8_t kFilterNone = 0;
constexpr uint8_t kFilterUp = 2;

void appendWord(std::string& file, uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8)
        file.push_back(static_cast<char>((word >> shift) & 0xff));
}

// Starts a chunk of `type`; endChunk(file, start) closes it once its data is written.
size_t startChunk(std::string& file, const char* type) {
    const size_t start = file.size();
    appendWord(file, 0);
    file.append(type, 4);
    return start;
}

void endChunk(std::string& file, size_t start) {
    const size_t length = file.size() - start - 8;
    for (int k = 0; k < 4; ++k)
        file[start + size_t(k)] = static_cast<char>((length >> (24 - 8 * k)) & 0xff);
    const auto* typeAndData = reinterpret_cast<const Bytef*>(file.data() + start + 4);
    appendWord(file, uint32_t(crc32(crc32(0, nullptr, 0), typeAndData, uInt(length + 4))));
}

// Each byte of `word` less the same byte of `above`, carries kept within bytes.
uint32_t byteDifference(uint32_t word, uint32_t above) {
    constexpr uint32_t kHigh = 0x80808080u;
    return ((word | kHigh) - (above & ~kHigh)) ^ ((word ^ ~above) & kHigh);
}

// Writes red, green and blue of an opaque premultiplied word, and one byte past them.
void storeRGB(uint8_t* out, uint32_t word) {
    const uint32_t rgb = __builtin_bswap32(word) >> 8;
    std::memcpy(out, &rgb, 4);
}

std::string framed(const nlohmann::json& header, const std::string& payload) {
    const std::string text = header.dump();
    const auto length = static_cast<uint32_t>(text.size());
    std::string message;
    message.reserve(4 + text.size() + payload.size());
    for (int shift = 0; shift < 32; shift += 8)
        message.push_back(static_cast<char>((length >> shift) & 0xff));
    message += text;
    message += payload;
    return message;
}

} // namespace

std::string FrameMessage::png(const platform::PixelBuffer& pixels, int x, int y, int width,
                              int height) {
    if (width <= 0 || height <= 0) return {};
    std::string file("\x89PNG\r\n\x1a\n", 8);
    size_t chunk = startChunk(file, "IHDR");
    appendWord(file, uint32_t(width));
    appendWord(file, uint32_t(height));
    // Eight bits a channel, red, green and blue (the screen is opaque), deflated, filtered by
    // row, not interlaced.
    file.append("\x08\x02\x00\x00\x00", 5);
    endChunk(file, chunk);

    chunk = startChunk(file, "IDAT");
    RunDeflate deflate(file);
    const size_t rowBytes = 1 + size_t(width) * 3;
    const int rowsPerPiece = int(std::max<size_t>(1, kPieceBytes / rowBytes));
    // Room for the byte each row's last pixel writes past it.
    std::vector<uint8_t> piece(size_t(rowsPerPiece) * rowBytes + 1);
    const size_t stride = size_t(pixels.width());
    for (int first = y; first < y + height; first += rowsPerPiece) {
        const int rows = std::min(rowsPerPiece, y + height - first);
        for (int line = first; line < first + rows; ++line) {
            uint8_t* out = piece.data() + size_t(line - first) * rowBytes;
            const uint32_t* words = pixels.data() + size_t(line) * stride + size_t(x);
            // Each byte less the one above costs less than less the one beside it, and leaves
            // fewer bytes on the blurred bars, whose rows change slowly: flat areas become runs
            // of zeros.
            if (line == y) {
                out[0] = kFilterNone;
                for (int i = 0; i < width; ++i)
                    storeRGB(out + 1 + size_t(i) * 3, words[i]);
            } else {
                out[0] = kFilterUp;
                const uint32_t* above = words - stride;
                for (int i = 0; i < width; ++i)
                    storeRGB(out + 1 + size_t(i) * 3, byteDifference(words[i], above[i]));
            }
        }
        deflate.write(piece.data(), size_t(rows) * rowBytes);
    }
    deflate.finish();
    endChunk(file, chunk);
    endChunk(file, startChunk(file, "IEND"));
    return file;
}

std::string FrameMessage::encode(uint64_t version, Screen screen,
                                 const std::optional<std::string>& dump, const FrameDelta& delta,
                                 const platform::PixelBuffer& pixels) {
    nlohmann::json header{{"version", version},
                          {"width", screen.width},
                          {"height", screen.height},
                          {"pixelWidth", pixels.width()},
                          {"pixelHeight", pixels.height()},
                          {"moves", nlohmann::json::array()},
                          {"patches", nlohmann::json::array()}};
    if (dump) header["dump"] = *dump;
    for (const auto& move : delta.moves) {
        header["moves"].push_back(
            {move.area.x, move.area.y, move.area.width, move.area.height, move.by});
    }
    std::string payload;
    for (const auto& patch : delta.patches) {
        const std::string file = png(pixels, patch.x, patch.y, patch.width, patch.height);
        header["patches"].push_back({patch.x, patch.y, patch.width, patch.height, file.size()});
        payload += file;
    }
    return framed(header, payload);
}

std::string FrameMessage::keepAlive() {
    return framed(nlohmann::json::object(), {});
}
