/*
 * Tests four small parts of the server directly, without starting it: password hashing, PNG
 * writing, request framing and text checks. Each test pairs good input with input that is damaged
 * in one particular way, so a check that is too lenient fails as well as one that is too strict.
 */
#include "Platform/UI/ImageCodec.h"
#include "Server/Core/RequestFraming.h"
#include "Server/Core/TextRules.h"
#include "Server/Media/PngEncoder.h"
#include "Server/Security/PasswordHasher.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

using server::PasswordHasher;

TEST(PasswordHasher, VerifiesOnlyThePasswordItHashed) {
    auto digest = PasswordHasher::hash("Harbor-Lantern-47", 1000);
    EXPECT_TRUE(PasswordHasher::verify("Harbor-Lantern-47", digest));
    // Differs from the hashed password in the case of one letter.
    EXPECT_FALSE(PasswordHasher::verify("harbor-Lantern-47", digest));
    EXPECT_FALSE(PasswordHasher::verify("", digest));
    // A new salt every time: the same password never gives the same digest.
    EXPECT_NE(PasswordHasher::hash("Harbor-Lantern-47", 1000).hash, digest.hash);

    // Each damage starts again from the intact digest, so a refusal has a single cause: altered
    // salt, shortened hash or zero iterations.
    auto broken = digest;
    broken.salt = "zz" + broken.salt.substr(2);
    EXPECT_FALSE(PasswordHasher::verify("Harbor-Lantern-47", broken));
    broken = digest;
    broken.hash.pop_back();
    EXPECT_FALSE(PasswordHasher::verify("Harbor-Lantern-47", broken));
    broken = digest;
    broken.iterations = 0;
    EXPECT_FALSE(PasswordHasher::verify("Harbor-Lantern-47", broken));
}

TEST(PngEncoder, WritesPicturesThatDecodeToTheSamePixels) {
    // Gives neighbouring pixels different colours so that swapped rows or channels show up: pixel
    // 1 is 17, 254, 0 and pixel 2 is 34, 253, 200.
    std::vector<uint8_t> rgb;
    for (int i = 0; i < 5 * 3; ++i)
        for (uint8_t channel : {uint8_t(i * 17), uint8_t(255 - i), uint8_t(i % 2 ? 0 : 200)})
            rgb.push_back(channel);
    std::string png = server::PngEncoder::encode(5, 3, rgb);
    ASSERT_TRUE(server::PngEncoder::isPNG(png));
    auto bitmap = platform::ImageCodec::decode(png);
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->width, 5);
    ASSERT_EQ(bitmap->height, 3);
    // The decoded picture has four bytes a pixel and the source three, so the green of pixel 2 is
    // compared at 9 and 7.
    for (size_t pixel = 0; pixel < 15; ++pixel)
        for (size_t channel = 0; channel < 3; ++channel)
            EXPECT_EQ(bitmap->rgba[pixel * 4 + channel], rgb[pixel * 3 + channel]);

    std::string damaged = png;
    // Byte 20 lies in the header chunk, past the signature, so its checksum no longer matches.
    damaged[20] ^= 1;
    EXPECT_FALSE(server::PngEncoder::isPNG(damaged));
    EXPECT_FALSE(server::PngEncoder::isPNG(png.substr(0, 20)));
    EXPECT_FALSE(server::PngEncoder::isPNG("\x89PNG not really"));
}

// When the gate may hand a request to a worker: the head, then the body or its first window.
TEST(RequestFraming, TellsWhenABodyHasArrivedOrFilledItsWindow) {
    using server::RequestFraming;
    // Has no closing line break, because the headers of each case begin with their own.
    const std::string line = "POST /api/v1/x/ HTTP/1.1\r\nHost: h";
    struct Case {
        std::string headers;
        std::string received;
        bool arrived;
    };
    // The window is 16 bytes, so 16 of 100 count as arrived. Malformed lengths and chunks also
    // count, as waiting would not mend them. With both headers present, chunking decides.
    const std::vector<Case> cases = {
        {"", "", true},
        {"\r\nContent-Length: 0", "", true},
        {"\r\nContent-Length: 5", "abcd", false},
        {"\r\ncontent-length :  5 ", "abcde", true},
        {"\r\nContent-Length: 100", std::string(16, 'x'), true},
        {"\r\nContent-Length: nope", "", true},
        {"\r\nTransfer-Encoding: chunked", "5\r\nhello\r\n", false},
        {"\r\nTransfer-Encoding: chunked", "5\r\nhello\r\n0\r\n", false},
        {"\r\nTransfer-Encoding: chunked", "5;x=y\r\nhello\r\n0\r\n\r\n", true},
        {"\r\nTransfer-Encoding: gzip, Chunked", "0\r\nTrailer: t\r\n\r\n", true},
        {"\r\nTransfer-Encoding: chunked", "zz\r\n", true},
        {"\r\nTransfer-Encoding: chunked", "5\r\nhelloXX", true},
        {"\r\nTransfer-Encoding: chunked", "fffffffff\r\nab", false},
        {"\r\nTransfer-Encoding: chunked\r\nContent-Length: 1", "8\r\nabc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RequestFraming::of(line + c.headers).hasArrived(c.received, 16), c.arrived)
            << c.headers << " | " << c.received;
    EXPECT_TRUE(RequestFraming::of(line + "\r\nEXPECT: 100-Continue").expectsContinue);
    EXPECT_FALSE(RequestFraming::of(line + "\r\nX-Expect: 100-continue").expectsContinue);
}

TEST(TextRules, AcceptsOnlyWellFormedUTF8) {
    // The refused ones include a cut-off sequence, an overlong form, a surrogate and a value
    // beyond Unicode's range.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"plain", true},
        {"\xc3\xa9t\xc3\xa9", true},
        {"\xf0\x9f\x93\x88", true},
        {"\xc3", false},
        {"\xc0\xaf", false},
        {"\xed\xa0\x80", false},
        {"\xf4\x90\x80\x80", false},
        {"\xff", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(server::TextRules::isValidUTF8(text), valid) << text;
    // Eight bytes, of three, one and four, make three characters.
    EXPECT_EQ(server::TextRules::characterCount("\xe6\xbc\xa2x\xf0\x9f\x93\x88"), 3u);
}

} // namespace
} // namespace qvtest
