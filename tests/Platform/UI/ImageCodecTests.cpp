#include "Platform/UI/ImageCodec.h"

#include "tests/support/BlackPNG.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <string>
#include <sys/resource.h>
#include <vector>
#include <zlib.h>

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

namespace {

// A progressive JPEG of 16 by 16 grey pixels, in libjpeg's usual ten scans.
std::string progressiveJPEG() {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(16 * 3, 120);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// Big-endian 32 bits, as PNG writes them.
void appendUInt32(std::string& out, uint32_t value) {
    for (int shift : {24, 16, 8, 0})
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

} // namespace

// Repeating a scan is allowed, but each one costs a whole pass over the picture: 10,000 of them
// in a small file once kept the decoder busy for most of a minute.
TEST(ImageCodec, RefusesProgressiveJPEGsOfEndlessScans) {
    const std::string jpeg = progressiveJPEG();
    ASSERT_TRUE(ImageCodec::decode(jpeg));
    const size_t lastScan = jpeg.rfind("\xFF\xDA");
    const size_t end = jpeg.rfind("\xFF\xD9");
    ASSERT_TRUE(lastScan != std::string::npos && end != std::string::npos && lastScan < end);
    std::string repeated = jpeg.substr(0, end);
    const std::string scan = jpeg.substr(lastScan, end - lastScan);
    for (int i = 0; i < 10000; ++i)
        repeated += scan;
    repeated += "\xFF\xD9";
    EXPECT_FALSE(ImageCodec::decode(repeated));
}

// A PNG header may promise 64 million pixels in 69 bytes: the bitmap is made only for rows that
// are there, so refusing it costs no more memory than the file.
TEST(ImageCodec, APNGThatPromisesMoreRowsThanItHoldsCostsWhatItHolds) {
    std::string png = "\x89PNG\r\n\x1A\n";
    std::string header = "IHDR";
    appendUInt32(header, 8192);
    appendUInt32(header, 8192);
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, not interlaced
    appendUInt32(png, 13);
    png += header;
    appendUInt32(png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(header.data()),
                                     uInt(header.size()))));
    std::string data = "IDAT";
    data += std::string("\x78\x9C\x63\x60\x00\x00", 6); // the start of a zlib stream
    appendUInt32(png, 6);
    png += data;
    appendUInt32(
        png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size()))));
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    EXPECT_FALSE(ImageCodec::decode(png));
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    // Kilobytes; the whole bitmap would be 256 MiB.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024);
}

// Probe: an 8 KB PNG avatar of 16384 x 4096 pixels, which once decoded to 256 MB, above the whole
// image cache, in every client that showed it. Its header is read first, and a picture that large
// is refused before any row is.
TEST(ImageCodec, APictureBeyondTheSourceBoundIsRefusedByItsHeader) {
    const std::string bomb = qvtest::blackPNG(16384, 4096);
    ASSERT_LT(bomb.size(), 16u * 1024);
    const auto size = ImageCodec::dimensions(bomb);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 16384);
    EXPECT_EQ(size->height, 4096);
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    EXPECT_FALSE(ImageCodec::decode(bomb));
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024);
}

// A picture larger than any screen shows, but within the source bound, is decoded shrunk to
// within the decoded bounds: a PNG by a whole factor, each pixel its block's average weighed by
// alpha; a JPEG by the decoder's own scaling, in eighths.
TEST(ImageCodec, APictureLargerThanAnyScreenIsDecodedShrunk) {
    struct Case {
        std::string bytes;
        int width, height;
    };
    ImageCodec::Bitmap wide{4096, 600, std::vector<uint8_t>(size_t(4096) * 600 * 4, 180)};
    const std::vector<Case> cases = {
        {qvtest::blackPNG(4096, 2048), 2048, 1024},      {qvtest::blackPNG(2049, 3), 1025, 2},
        {qvtest::blackPNG(2000, 2000), 1000, 1000},      {qvtest::blackPNG(2048, 1024), 2048, 1024},
        {*ImageCodec::encodeJPEG(wide, 0.8), 2048, 300},
    };
    for (const auto& c : cases) {
        const auto bitmap = ImageCodec::decode(c.bytes);
        ASSERT_TRUE(bitmap) << c.width;
        EXPECT_EQ(bitmap->width, c.width);
        EXPECT_EQ(bitmap->height, c.height);
        EXPECT_TRUE(ImageCodec::fitsDecodedBounds(bitmap->width, bitmap->height));
    }

    // Two columns shrunk into one: an opaque red pixel and a transparent green one give red at
    // half alpha; the last column, alone in its block, stays as it is.
    ImageCodec::Bitmap mixed{2049, 1, {}};
    for (int x = 0; x < 2049; ++x) {
        const bool red = x % 2 == 0;
        mixed.rgba.insert(mixed.rgba.end(), {uint8_t(red ? 255 : 0), uint8_t(red ? 0 : 255), 0,
                                             uint8_t(red ? 255 : 0)});
    }
    const auto shrunk = ImageCodec::decode(*ImageCodec::encodePNG(mixed));
    ASSERT_TRUE(shrunk);
    ASSERT_EQ(shrunk->width, 1025);
    EXPECT_EQ(std::vector<uint8_t>(shrunk->rgba.begin(), shrunk->rgba.begin() + 4),
              (std::vector<uint8_t>{255, 0, 0, 128}));
    EXPECT_EQ(std::vector<uint8_t>(shrunk->rgba.end() - 4, shrunk->rgba.end()),
              (std::vector<uint8_t>{255, 0, 0, 255}));
}

// The headers are read without decoding: a PNG's header chunk, a JPEG's frame header after any
// other segments and fill bytes.
TEST(ImageCodec, ReadsTheSizeFromTheHeaderAlone) {
    ImageCodec::Bitmap bitmap{40, 30, std::vector<uint8_t>(40 * 30 * 4, 90)};
    const std::string png = *ImageCodec::encodePNG(bitmap);
    const std::string jpeg = *ImageCodec::encodeJPEG(bitmap, 0.8);
    // A comment segment and fill bytes before the rest of the JPEG's markers.
    const std::string comment = {'\xFF', '\xFE', '\x00', '\x05', 'a', 'b', 'c', '\xFF'};
    const std::string commented = jpeg.substr(0, 2) + comment + jpeg.substr(2);
    struct Case {
        std::string bytes;
        std::optional<std::pair<int64_t, int64_t>> size;
    };
    const std::vector<Case> cases = {
        {png, std::pair<int64_t, int64_t>{40, 30}},
        {jpeg, std::pair<int64_t, int64_t>{40, 30}},
        {commented, std::pair<int64_t, int64_t>{40, 30}},
        {png.substr(0, 20), std::nullopt},
        {jpeg.substr(0, 20), std::nullopt},
        {"GIF89a", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto size = ImageCodec::dimensions(c.bytes);
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.bytes.size();
        if (size) {
            EXPECT_EQ(size->width, c.size->first);
            EXPECT_EQ(size->height, c.size->second);
        }
    }
    EXPECT_TRUE(ImageCodec::decode(commented));
}
