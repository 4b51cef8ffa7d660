#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class PixelBuffer;
} // namespace platform

struct FrameDelta;

// One message of the browser front end's frame stream: a little-endian 32-bit length, a JSON
// header of that length, then the PNG files the header lists, back to back. The header gives the
// version, the screen's size in points and its picture's in pixels, the text dump when it changed,
// the moves ([x, y, width, height, by]) to make within the page's picture, then the patches
// ([x, y, width, height, bytes]) to draw over it, a band of new pixels in pieces of a few rows that
// the page decodes side by side. PNGs are written for speed (fast deflate, a cheap filter, no
// alpha): a frame must cost the client a few milliseconds.
class FrameMessage {
public:
    struct Screen {
        double width;
        double height;
    };

    static std::string encode(uint64_t version, Screen screen,
                              const std::optional<std::string>& dump, const FrameDelta& delta,
                              const platform::PixelBuffer& pixels);
    // A message that only says the stream is alive.
    static std::string keepAlive();
    // The rectangle of the opaque picture as a PNG file, written for speed.
    static std::string png(const platform::PixelBuffer& pixels, int x, int y, int width,
                           int height);
};
