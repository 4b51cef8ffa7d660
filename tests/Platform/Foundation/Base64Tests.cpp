/*
 * Pins down Base64 encoding and strict decoding: padding, optional line breaks, all byte values
 * and refusal of malformed text. Decoding yields an optional byte vector, which is why expected
 * text goes through a small conversion helper.
 */
#include "Platform/Foundation/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Base64;

namespace {

std::vector<uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

} // namespace

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF", "+/8="},
    };
    // The last case reaches the two symbols of the alphabet: FB FF splits into the six-bit values
    // 62, 63 and 60, giving "+/8" and one pad.
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::encode(plain), encoded);
        EXPECT_EQ(Base64::decode(encoded), bytes(plain)) << encoded;
    }
}

TEST(Base64, BreaksLinesEvery64CharactersWithCRLF) {
    // 48 bytes encode to exactly 64 characters, and a full last line gets no trailing break.
    std::string exactlyOneLine(48, 'x');
    EXPECT_EQ(Base64::encode(exactlyOneLine, Base64::LineBreaks::Every64CharactersWithCRLF),
              Base64::encode(exactlyOneLine));

    std::vector<uint8_t> data(100);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i * 7);
    std::string plain = Base64::encode(data);
    std::string lines = Base64::encode(data, Base64::LineBreaks::Every64CharactersWithCRLF);
    // 100 bytes make 34 groups of four characters, so the lines hold 64, 64 and 8.
    ASSERT_EQ(plain.size(), 136u);
    EXPECT_EQ(lines,
              plain.substr(0, 64) + "\r\n" + plain.substr(64, 64) + "\r\n" + plain.substr(128));
    EXPECT_EQ(Base64::decode(lines), data);
    EXPECT_EQ(Base64::decode("Zm9v\nYmFy\r\n"), bytes("foobar"));
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::vector<uint8_t> all(256);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = uint8_t(i);
    EXPECT_EQ(Base64::decode(Base64::encode(all)), all);
}

TEST(Base64, RejectsInvalidText) {
    // Covers missing, surplus and misplaced padding, data after padding, foreign characters, and
    // blanks or tabs, which are refused although line breaks are accepted.
    for (const char* bad : {"Zg=", "Zg", "Z===", "====", "Zg==Zg==", "Zm9v!", "Zm 9v", "Zm9v\t",
                            "=Zm9", "Zm=v", "Zm9vYmFy="}) {
        EXPECT_FALSE(Base64::decode(bad)) << bad;
    }
}
