/*
 * Computes key rectangles from the keyboard's frame alone, with no stored state, so the same frame
 * gives the same keys. Sizes follow from the ten-letter top row and four equal rows; hit testing
 * builds the same list and searches it.
 */
#include "Platform/Drawing/KeyboardLayout.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr double kSideInset = 3;
constexpr double kTopInset = 8;
constexpr double kBottomInset = 4;
constexpr double kKeyGap = 6;
constexpr double kRowGap = 12;
constexpr int kRows = 4;
constexpr double kWideKeyFactor = 1.33;
constexpr double kReturnKeyFactor = 2.5;
const std::array<std::string_view, 3> kLetterRows = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};

} // namespace

std::vector<KeyboardLayout::Key> KeyboardLayout::keysInFrame(const Rect& frame) {
    std::vector<Key> keys;
    // Four rows share what the insets and three gaps leave: at height 216, (216 - 8 - 4 - 36) / 4
    // = 42. A frame too small gives 0 rather than a negative size.
    const double rowHeight =
        std::max(0.0, (frame.height() - kTopInset - kBottomInset - (kRows - 1) * kRowGap) / kRows);
    // At width 320 the top row gives (320 - 6 - 54) / 10 = 26, and the shorter rows reuse it.
    const double keyWidth =
        std::max(0.0, (frame.width() - 2 * kSideInset - (kLetterRows[0].size() - 1) * kKeyGap) /
                          static_cast<double>(kLetterRows[0].size()));
    const double wideWidth = keyWidth * kWideKeyFactor;
    for (size_t row = 0; row < kLetterRows.size(); ++row) {
        const double y =
            frame.minY() + kTopInset + static_cast<double>(row) * (rowHeight + kRowGap);
        const auto count = static_cast<double>(kLetterRows[row].size());
        // Centres the row: nine keys of 26 with eight gaps of 6 take 282, so in a 320-wide frame
        // at x 0 they start at 19.
        double x = frame.midX() - (count * keyWidth + (count - 1) * kKeyGap) / 2;
        for (char letter : kLetterRows[row]) {
            keys.push_back(
                {KeyKind::Character, std::string(1, letter), {x, y, keyWidth, rowHeight}});
            x += keyWidth + kKeyGap;
        }
        if (row == 2) {
            keys.push_back(
                {KeyKind::Shift, "shift", {frame.minX() + kSideInset, y, wideWidth, rowHeight}});
            keys.push_back({KeyKind::Delete,
                            "delete",
                            {frame.maxX() - kSideInset - wideWidth, y, wideWidth, rowHeight}});
        }
    }
    const double y = frame.minY() + kTopInset + (kRows - 1) * (rowHeight + kRowGap);
    const double returnWidth = keyWidth * kReturnKeyFactor;
    // The space bar fills what the two outer keys leave: at width 320 it starts at 43.58 and is
    // 202.42 wide.
    const double spaceX = frame.minX() + kSideInset + wideWidth + kKeyGap;
    const double spaceWidth =
        std::max(0.0, frame.maxX() - kSideInset - returnWidth - kKeyGap - spaceX);
    keys.push_back({KeyKind::Numbers, "123", {frame.minX() + kSideInset, y, wideWidth, rowHeight}});
    keys.push_back({KeyKind::Space, " ", {spaceX, y, spaceWidth, rowHeight}});
    keys.push_back({KeyKind::Return,
                    "return",
                    {frame.maxX() - kSideInset - returnWidth, y, returnWidth, rowHeight}});
    return keys;
}

std::optional<KeyboardLayout::Key> KeyboardLayout::keyAtPoint(const Rect& frame, Point point) {
    for (Key& key : keysInFrame(frame)) {
        // A point in a gap between keys hits none. The key can be moved out because the list is a
        // temporary that dies with the loop.
        if (key.frame.contains(point)) return std::move(key);
    }
    return std::nullopt;
}

} // namespace platform
