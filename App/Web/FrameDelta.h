#pragma once

#include <cstddef>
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

    // What tells a picture's rows apart between columns `left` and `right`. A dragged list makes
    // a new picture every frame: kept with it, they spare hashing it again as the next old one.
    struct RowHashes {
        int left = 0;
        int right = 0;
        std::vector<size_t> rows;
        // How far the rows seemed to move from the picture before (0: not at all); the next
        // picture is first checked for the same move.
        int by = 0;
    };

    bool empty() const { return moves.empty() && patches.empty(); }

    // `beforeHashes`, when given, are those of `before`; `afterHashes`, when given, receives
    // those of `after` (no rows when there was nothing to compare).
    static FrameDelta between(const platform::PixelBuffer* before,
                              const platform::PixelBuffer& after,
                              const RowHashes* beforeHashes = nullptr,
                              RowHashes* afterHashes = nullptr);
};
