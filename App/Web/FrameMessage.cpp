#include "App/Web/FrameMessage.h"

#include "App/Web/FrameDelta.h"
#include "App/Web/RunDeflate.h"
#include "Platform/Drawing/PixelBuffer.h"
#include "Platform/Foundation/JSON.h"

#include <zlib.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Rows are filtered into pieces of about this many bytes, each deflated while it is in cache.
constexpr size_t kPieceBytes = 64 * 1024;
// Filter types of a PNG row: as it is, and less the row above.
constexpr uint8_t kFilterNone = 0;
constexpr uint8_t kFilterUp = 2;
// The page decodes the files of a frame side by side: a band (a bar a list moves under) goes in
// pieces of at most this many rows, which show sooner than the band whole. A picture of much of
// the screen (a new screen), which the browser's own decoder reads, goes whole.
constexpr int kRowsPerFile = 64;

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

#ifdef __SSE2__
// Writes four words as storeRGB does, and two bytes past them.
void storeFourRGB(uint8_t* out, __m128i words) {
    const __m128i low = _mm_set1_epi32(0xff);
    const __m128i rgb = _mm_or_si128(_mm_or_si128(_mm_and_si128(_mm_srli_epi32(words, 16), low),
                                                  _mm_and_si128(words, _mm_set1_epi32(0xff00))),
                                     _mm_slli_epi32(_mm_and_si128(words, low), 16));
    // Each pair's second three bytes moved down against its first.
    const __m128i firstThree = _mm_set1_epi64x(0xffffff);
    const __m128i pairs = _mm_or_si128(_mm_and_si128(rgb, firstThree),
                                       _mm_andnot_si128(firstThree, _mm_srli_epi64(rgb, 8)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), pairs);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 6), _mm_unpackhi_epi64(pairs, pairs));
}

__m128i fourWords(const uint32_t* words) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(words));
}
#endif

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
    // Room for the bytes each row's last pixels write past it. Kept by the thread: a frame
    // writes a few pictures, and a piece freed and taken again came back as fresh pages.
    thread_local std::vector<uint8_t> piece;
    piece.resize(size_t(rowsPerPiece) * rowBytes + 2);
    const size_t stride = size_t(pixels.width());
    for (int first = y; first < y + height; first += rowsPerPiece) {
        const int rows = std::min(rowsPerPiece, y + height - first);
        for (int line = first; line < first + rows; ++line) {
            uint8_t* out = piece.data() + size_t(line - first) * rowBytes;
            const uint32_t* words = pixels.data() + size_t(line) * stride + size_t(x);
            // Each byte less the one above costs less than less the one beside it, and leaves
            // fewer bytes on the blurred bars, whose rows change slowly: flat areas become runs
            // of zeros.
            int i = 0;
            if (line == y) {
                out[0] = kFilterNone;
#ifdef __SSE2__
                for (; i + 4 <= width; i += 4)
                    storeFourRGB(out + 1 + size_t(i) * 3, fourWords(words + i));
#endif
                for (; i < width; ++i)
                    storeRGB(out + 1 + size_t(i) * 3, words[i]);
            } else {
                out[0] = kFilterUp;
                const uint32_t* above = words - stride;
#ifdef __SSE2__
                for (; i + 4 <= width; i += 4) {
                    storeFourRGB(out + 1 + size_t(i) * 3,
                                 _mm_sub_epi8(fourWords(words + i), fourWords(above + i)));
                }
#endif
                for (; i < width; ++i)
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
    const int64_t quarter = int64_t(pixels.width()) * pixels.height() / 4;
    for (const auto& patch : delta.patches) {
        const int rows =
            int64_t(patch.width) * patch.height <= quarter ? kRowsPerFile : patch.height;
        for (int top = patch.y; top < patch.y + patch.height; top += rows) {
            const int height = std::min(rows, patch.y + patch.height - top);
            const std::string file = png(pixels, patch.x, top, patch.width, height);
            header["patches"].push_back({patch.x, top, patch.width, height, file.size()});
            payload += file;
        }
    }
    return framed(header, payload);
}

std::string FrameMessage::keepAlive() {
    return framed(nlohmann::json::object(), {});
}
