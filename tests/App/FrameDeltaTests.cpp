#include "App/Web/FrameDelta.h"
#include "App/Web/FrameMessage.h"
#include "Platform/Drawing/PixelBuffer.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/UI/Image.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <future>
#include <string>
#include <vector>

using platform::PixelBuffer;

namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 1334;

// A list's worth of rows that all differ: row `y` of the content, opaque.
uint32_t contentPixel(int x, int y) {
    return 0xff000000u | (static_cast<uint32_t>(y * 2654435761u) ^ static_cast<uint32_t>(x / 50));
}

// A screen: a fixed bar at the top and bottom, and between them a list scrolled by `offset` rows,
// with a plain band every so often (rows alike, as a list's white gaps are).
PixelBuffer screen(int offset) {
    PixelBuffer pixels(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const bool bar = y < 128 || y >= kHeight - 98;
        const int row = y + offset;
        for (int x = 0; x < kWidth; ++x) {
            uint32_t& word = pixels.data()[size_t(y) * kWidth + x];
            if (bar)
                word = 0xff202020u;
            else if (row % 300 < 20)
                word = 0xffffffffu;
            else
                word = contentPixel(x, row);
        }
    }
    return pixels;
}

// What a page showing `before` shows after it applies the delta, as the page's script does:
// the moves within its picture, then the new pixels.
PixelBuffer applied(const PixelBuffer& before, const FrameDelta& delta, const PixelBuffer& after) {
    PixelBuffer shown = before;
    for (const auto& move : delta.moves) {
        const PixelBuffer source = shown;
        for (int y = move.area.y; y < move.area.y + move.area.height; ++y)
            std::memcpy(shown.data() + size_t(y) * kWidth + move.area.x,
                        source.data() + size_t(y - move.by) * kWidth + move.area.x,
                        size_t(move.area.width) * 4);
    }
    for (const auto& patch : delta.patches) {
        for (int y = patch.y; y < patch.y + patch.height; ++y)
            std::memcpy(shown.data() + size_t(y) * kWidth + patch.x,
                        after.data() + size_t(y) * kWidth + patch.x, size_t(patch.width) * 4);
    }
    return shown;
}

int patchedRows(const FrameDelta& delta) {
    int rows = 0;
    for (const auto& patch : delta.patches)
        rows += patch.height;
    return rows;
}

} // namespace

TEST(FrameDelta, NothingForAnEqualPictureAndAllForAFirstOne) {
    const PixelBuffer shown = screen(0);
    EXPECT_TRUE(FrameDelta::between(&shown, screen(0)).empty());
    const FrameDelta first = FrameDelta::between(nullptr, shown);
    EXPECT_TRUE(first.moves.empty());
    EXPECT_EQ(first.patches, (std::vector<FrameDelta::Rect>{{0, 0, kWidth, kHeight}}));
    const PixelBuffer smaller(10, 10);
    EXPECT_EQ(FrameDelta::between(&smaller, shown).patches, first.patches);
}

TEST(FrameDelta, AChangedRectangleIsSentAlone) {
    const PixelBuffer before = screen(0);
    PixelBuffer after = before;
    for (int y = 840; y < 1040; ++y)
        for (int x = 40; x < 710; ++x)
            after.data()[size_t(y) * kWidth + x] = 0xff00ff00u;
    const FrameDelta delta = FrameDelta::between(&before, after);
    EXPECT_TRUE(delta.moves.empty());
    EXPECT_EQ(delta.patches, (std::vector<FrameDelta::Rect>{{40, 840, 670, 200}}));
    EXPECT_EQ(applied(before, delta, after), after);
}

TEST(FrameDelta, AScrolledListMovesAndOnlyTheRowsItBringsInAreNew) {
    const struct {
        int from;
        int to;
    } scrolls[] = {{0, 40}, {40, 0}, {1000, 1003}, {500, 700}, {0, 1}};
    for (const auto& scroll : scrolls) {
        SCOPED_TRACE(std::to_string(scroll.from) + " to " + std::to_string(scroll.to));
        const PixelBuffer before = screen(scroll.from);
        const PixelBuffer after = screen(scroll.to);
        const FrameDelta delta = FrameDelta::between(&before, after);
        ASSERT_EQ(delta.moves.size(), 1u);
        EXPECT_EQ(delta.moves[0].by, scroll.from - scroll.to);
        EXPECT_LE(patchedRows(delta), std::abs(scroll.to - scroll.from) + 8);
        EXPECT_EQ(applied(before, delta, after), after);
    }
}

// A moved row that differs from its source in one pixel (a caret, a badge's edge) still arrives
// right, wherever that pixel lies.
TEST(FrameDelta, AMovedRowChangedInOnePixelStillArrivesRight) {
    for (int column : {0, 1, 2, 374, 748, 749}) {
        SCOPED_TRACE(column);
        const PixelBuffer before = screen(0);
        PixelBuffer after = screen(40);
        after.data()[size_t(600) * kWidth + size_t(column)] ^= 0x00ffffffu;
        const FrameDelta delta = FrameDelta::between(&before, after);
        ASSERT_EQ(delta.moves.size(), 1u);
        EXPECT_EQ(applied(before, delta, after), after);
    }
}

// A page follows a list as it is dragged, each picture's row hashes kept for the next; a change
// in a few columns, or a picture equal to the last, comes between, and a row moved as far as the
// last time but changed in one pixel. Each step is what it is without hashes kept.
TEST(FrameDelta, RowHashesKeptFromTheLastPictureGiveTheSameDelta) {
    std::vector<PixelBuffer> pictures;
    for (int offset : {0, 6, 12, 12, 12, 12, 40, 34, 40, 46})
        pictures.push_back(screen(offset));
    for (int y = 700; y < 760; ++y)
        for (int x = 100; x < 300; ++x)
            pictures[3].data()[size_t(y) * kWidth + x] = 0xff00ff00u;
    pictures[9].data()[size_t(600) * kWidth + 749] ^= 0x00ffffffu;
    FrameDelta::RowHashes kept;
    FrameDelta::between(nullptr, pictures[0], nullptr, &kept);
    for (size_t i = 1; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        FrameDelta::RowHashes next;
        const FrameDelta delta = FrameDelta::between(&pictures[i - 1], pictures[i], &kept, &next);
        const FrameDelta fresh = FrameDelta::between(&pictures[i - 1], pictures[i]);
        EXPECT_EQ(delta.moves, fresh.moves);
        EXPECT_EQ(delta.patches, fresh.patches);
        EXPECT_EQ(applied(pictures[i - 1], delta, pictures[i]), pictures[i]);
        kept = std::move(next);
    }
}

// Rows changed here and there (hairlines, a badge, a bar) come as a few patches, the nearest
// joined, not as a picture for every band.
TEST(FrameDelta, ScatteredChangesComeAsAFewPatchesTheNearestJoined) {
    const PixelBuffer before = screen(0);
    PixelBuffer after = before;
    const int changed[] = {130, 131, 300, 420, 425, 600, 900, 1000, 1100, 1230};
    for (int y : changed)
        for (int x = 0; x < kWidth; ++x)
            after.data()[size_t(y) * kWidth + x] = 0xff00ff00u;
    const FrameDelta delta = FrameDelta::between(&before, after);
    EXPECT_TRUE(delta.moves.empty());
    ASSERT_EQ(delta.patches.size(), 4u);
    EXPECT_EQ(delta.patches.front().y, 130);
    EXPECT_EQ(delta.patches.back().y + delta.patches.back().height, 1231);
    EXPECT_LT(patchedRows(delta), 1231 - 130);
    EXPECT_EQ(applied(before, delta, after), after);
}

TEST(FrameDelta, TheMessageCarriesTheHeaderAndThePatchesAsPNG) {
    const PixelBuffer before = screen(0);
    PixelBuffer after = screen(10);
    after.data()[size_t(50) * kWidth + 30] = 0xff0000ffu;
    const FrameDelta delta = FrameDelta::between(&before, after);
    const std::string message =
        FrameMessage::encode(7, {375, 667}, std::string("dump"), delta, after);
    ASSERT_GE(message.size(), 4u);
    const uint32_t length = uint8_t(message[0]) | uint8_t(message[1]) << 8 |
                            uint8_t(message[2]) << 16 | uint32_t(uint8_t(message[3])) << 24;
    const auto header = nlohmann::json::parse(message.substr(4, length));
    EXPECT_EQ(header["version"], 7);
    EXPECT_EQ(header["width"], 375);
    EXPECT_EQ(header["pixelWidth"], kWidth);
    EXPECT_EQ(header["dump"], "dump");
    ASSERT_EQ(header["moves"].size(), 1u);
    EXPECT_EQ(header["moves"][0][4], -10);
    size_t offset = 4 + length;
    for (const auto& patch : header["patches"]) {
        const size_t bytes = patch[4];
        const auto picture = platform::Image::decode(message.substr(offset, bytes));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->pixelWidth(), patch[2].get<int>());
        EXPECT_EQ(picture->pixelHeight(), patch[3].get<int>());
        const int x = patch[0];
        const int y = patch[1];
        if (y <= 50 && 50 < y + patch[3].get<int>() && x <= 30 && 30 < x + patch[2].get<int>()) {
            EXPECT_EQ(picture->pixelAt(30 - x, 50 - y), (std::array<uint8_t, 4>{0, 0, 255, 255}));
        }
        offset += bytes;
    }
    EXPECT_EQ(offset, message.size());
}

// A band the page decodes itself goes in pieces of at most 64 rows, which it decodes side by side,
// each with its own rows; a picture of more than a quarter of the screen goes whole.
TEST(FrameDelta, ABandGoesInPiecesOfItsOwnRowsAndANewScreenWhole) {
    const PixelBuffer pixels = screen(5);
    const struct {
        FrameDelta::Rect patch;
        std::vector<int> heights;
    } cases[] = {
        {{40, 300, 670, 150}, {64, 64, 22}},
        {{0, 1270, kWidth, 64}, {64}},
        {{0, 0, kWidth, 400}, {400}},
    };
    for (const auto& [patch, heights] : cases) {
        SCOPED_TRACE(testing::Message() << "a patch of " << patch.height << " rows");
        FrameDelta delta;
        delta.patches = {patch};
        const std::string message =
            FrameMessage::encode(1, {375, 667}, std::nullopt, delta, pixels);
        const uint32_t length = uint8_t(message[0]) | uint8_t(message[1]) << 8 |
                                uint8_t(message[2]) << 16 | uint32_t(uint8_t(message[3])) << 24;
        const auto listed = nlohmann::json::parse(message.substr(4, length))["patches"];
        ASSERT_EQ(listed.size(), heights.size());
        size_t offset = 4 + length;
        int top = patch.y;
        for (size_t i = 0; i < heights.size(); ++i) {
            EXPECT_EQ(listed[i][0], patch.x);
            EXPECT_EQ(listed[i][1], top);
            EXPECT_EQ(listed[i][2], patch.width);
            EXPECT_EQ(listed[i][3], heights[i]);
            const size_t bytes = listed[i][4];
            const auto picture = platform::Image::decode(message.substr(offset, bytes));
            ASSERT_TRUE(picture);
            ASSERT_EQ(picture->pixelHeight(), heights[i]);
            for (const int y : {0, heights[i] - 1}) {
                const uint32_t word = pixels.data()[size_t(top + y) * kWidth + size_t(patch.x)];
                EXPECT_EQ(picture->pixelAt(0, y),
                          (std::array<uint8_t, 4>{uint8_t(word >> 16), uint8_t(word >> 8),
                                                  uint8_t(word), 255}));
            }
            offset += bytes;
            top += heights[i];
        }
        EXPECT_EQ(offset, message.size());
    }
}

TEST(FrameDelta, PatchesOfManySizesEncodedInTurnOnSeveralThreadsDecodeToTheirOwnPixels) {
    // The encoder's memory is kept between pictures: patches of other widths, one after another
    // and on threads side by side, must each come out whole and their own.
    const PixelBuffer pixels = screen(37);
    const auto encodeAll = [&pixels] {
        for (int width : {750, 3, 400, 750, 1, 128, 750}) {
            const int x = (kWidth - width) / 2;
            const std::string file = FrameMessage::png(pixels, x, 200, width, 90);
            const auto picture = platform::Image::decode(file);
            if (!picture || picture->pixelWidth() != width || picture->pixelHeight() != 90)
                return false;
            for (int probe : {0, width / 2, width - 1}) {
                const uint32_t word = pixels.data()[size_t(289) * kWidth + x + probe];
                const std::array<uint8_t, 4> expected{uint8_t(word >> 16), uint8_t(word >> 8),
                                                      uint8_t(word), 255};
                if (picture->pixelAt(probe, 89) != expected) return false;
            }
        }
        return true;
    };
    auto other = std::async(std::launch::async, encodeAll);
    EXPECT_TRUE(encodeAll());
    EXPECT_TRUE(other.get());
}

// Every pixel of a patch comes back as it was, whatever its place and size: its first row, each
// row less the one above and every column written right.
TEST(FrameDelta, APatchDecodesToExactlyItsPixels) {
    PixelBuffer pixels = screen(11);
    for (int y = 300; y < 700; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels.data()[size_t(y) * kWidth + x] =
                0xff000000u | uint32_t(x * 7 + y * 3) << 16 | uint32_t(x ^ y) << 8 | uint32_t(y);
    const FrameDelta::Rect rects[] = {{0, 0, kWidth, kHeight}, {0, 290, kWidth, 420},
                                      {749, 0, 1, kHeight},    {1, 650, 3, 1},
                                      {333, 100, 280, 900},    {0, 1333, kWidth, 1}};
    for (const auto& rect : rects) {
        SCOPED_TRACE(std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                     std::to_string(rect.width) + "x" + std::to_string(rect.height));
        const auto picture = platform::Image::decode(
            FrameMessage::png(pixels, rect.x, rect.y, rect.width, rect.height));
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->pixelWidth(), rect.width);
        ASSERT_EQ(picture->pixelHeight(), rect.height);
        int wrong = 0;
        for (int y = 0; y < rect.height; ++y) {
            for (int x = 0; x < rect.width; ++x) {
                const uint32_t word = pixels.data()[size_t(rect.y + y) * kWidth + rect.x + x];
                const std::array<uint8_t, 4> expected{uint8_t(word >> 16), uint8_t(word >> 8),
                                                      uint8_t(word), 255};
                if (picture->pixelAt(x, y) != expected) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_TRUE(FrameMessage::png(pixels, 0, 0, 0, 10).empty());
}
