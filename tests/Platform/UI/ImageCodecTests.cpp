#include "Platform/UI/ImageCodec.h"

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
