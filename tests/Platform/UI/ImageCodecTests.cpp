#include "Platform/UI/ImageCodec.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using platform::ImageCodec;
using qvtest::TestEnvironment;

TEST(ImageCodec, ReadsEveryPNGKindAsRGBA) {
    struct Case {
        const char* file;
        int width;
        std::vector<uint8_t> rgba;
    } cases[] = {
        {"palette-with-transparency.png", 2, {255, 0, 0, 255, 0, 0, 255, 128}},
        {"gray-16-bit.png", 2, {0, 0, 0, 255, 255, 255, 255, 255}},
        {"gray-with-alpha.png", 1, {64, 64, 64, 32}},
    };
    for (const auto& c : cases) {
        auto bitmap = ImageCodec::decode(
            TestEnvironment::sourceFile(std::string("fuzz/corpus/ImageDecoder/") + c.file));
        ASSERT_TRUE(bitmap) << c.file;
        EXPECT_EQ(bitmap->width, c.width) << c.file;
        EXPECT_EQ(bitmap->height, 1) << c.file;
        EXPECT_EQ(bitmap->rgba, c.rgba) << c.file;
    }
}

// Only PNG and JPEG come from the network; the rest, and the inputs that once crashed the
// decoder, give no picture.
TEST(ImageCodec, RefusesOtherFormatsAndInputsThatOnceCrashedTheDecoder) {
    for (const char* file :
         {"fuzz/corpus/ImageDecoder/bitmap.bmp", "fuzz/corpus/ImageDecoder/gif.gif",
          "fuzz/corpus/ImageDecoder/pnm.ppm", "fuzz/corpus/ImageDecoder/targa.tga",
          "fuzz/crashes/ImageDecoder/jpeg-huffman-table-of-4080-codes.jpg",
          "fuzz/crashes/ImageDecoder/pnm-16-bit-short-data.pgm"}) {
        const std::string bytes = TestEnvironment::sourceFile(file);
        ASSERT_FALSE(bytes.empty()) << file;
        EXPECT_FALSE(ImageCodec::decode(bytes)) << file;
    }
}

TEST(ImageCodec, RefusesJPEGsCutShortOrTooLarge) {
    ImageCodec::Bitmap bitmap{64, 64, std::vector<uint8_t>(64 * 64 * 4, 200)};
    const std::string jpeg = *ImageCodec::encodeJPEG(bitmap, 0.8);
    ASSERT_TRUE(ImageCodec::decode(jpeg));
    EXPECT_FALSE(ImageCodec::decode(jpeg.substr(0, jpeg.size() / 2)));
    EXPECT_FALSE(ImageCodec::decode(jpeg.substr(0, 3)));

    // The frame header's height and width (after its marker, length and precision) made 20000.
    std::string huge = jpeg;
    const auto frame = huge.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    for (size_t offset : {frame + 5, frame + 7}) {
        huge[offset] = static_cast<char>(0x4E);
        huge[offset + 1] = static_cast<char>(0x20);
    }
    EXPECT_FALSE(ImageCodec::decode(huge));
}
