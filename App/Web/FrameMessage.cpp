#include "App/Web/FrameMessage.h"

#include "App/Web/FrameDelta.h"
#include "App/Web/PNGWriteMemory.h"
#include "Platform/Drawing/PixelBuffer.h"
#include "Platform/Foundation/JSON.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <vector>

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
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
    std::string file;
    std::vector<png_byte> row(size_t(width) * 3);
    png_structp png =
        png_create_write_struct_2(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr, nullptr,
                                  PNGWriteMemory::allocate, PNGWriteMemory::release);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &file, appendBytes, nullptr);
    // Deflate's fastest level after the cheapest filter keeps a whole screen to a few
    // milliseconds; flat areas become runs of zeros, which it packs well. Looking only for runs
    // (no search for earlier strings) halves the cost for a few more bytes. Each byte less the
    // one above it costs less than less the one beside it, and leaves fewer bytes on the
    // blurred bars, whose rows change slowly.
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int line = y; line < y + height; ++line) {
        // The screen is opaque, so its premultiplied words are plain red, green and blue.
        const uint32_t* words = pixels.data() + size_t(line) * pixels.width() + x;
        for (int i = 0; i < width; ++i) {
            row[size_t(i) * 3] = static_cast<png_byte>(words[i] >> 16);
            row[size_t(i) * 3 + 1] = static_cast<png_byte>(words[i] >> 8);
            row[size_t(i) * 3 + 2] = static_cast<png_byte>(words[i]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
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
