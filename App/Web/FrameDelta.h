#pragma once

#include <vector>

namespace platform {
class PixelBuffer;
} // namespace platform

// What a page showing one picture of the screen repaints to show the next, in pixels: first a
// band of the old picture moved up or down (a list scrolled under the finger moves most of the
// screen while little of it is new), then a few rectangles of new pixels. Nothing when the pictures
// are equal; the whole picture when there is no old one of the same size.
struct FrameDelta {
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        friend bool operator==(const Rect&, const Rect&) = default;
    };
    // The rows `area` of the new picture are the old picture's rows `by` above (below for a
    // negative `by`), in the same columns.
    struct Move {
        Rect area;
        int by = 0;
        friend bool operator==(const Move&, const Move&) = default;
    };

    std::vector<Move> moves;
    std::vector<Rect> patches;

    bool empty() const { return moves.empty() && patches.empty(); }

    static FrameDelta between(const platform::PixelBuffer* before,
                              const platform::PixelBuffer& after);
};
