/*
 * Turns bytes into Base64 text and back. Encoding spreads three bytes over four symbols of six
 * bits, and decoding reverses this with a table made from the same alphabet, so the two cannot
 * disagree.
 */
#include "Platform/Foundation/Base64.h"

#include <array>

namespace platform {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kLineLength = 64;

// Maps a character to its place in the alphabet, 'A' to 0 and '/' to 63, and everything else to
// -1. That includes '=', which is how decode refuses padding in the wrong place.
constexpr std::array<int8_t, 256> makeDecodeTable() {
    std::array<int8_t, 256> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr std::array<int8_t, 256> kDecodeTable = makeDecodeTable();

} // namespace

std::string Base64::encode(std::span<const uint8_t> bytes, LineBreaks lineBreaks) {
    std::string plain;
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 symbols.
    plain.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The bytes of "Man" become 0x4D616E, whose six bit parts 19, 22, 5 and 46 spell "TWFu".
        uint32_t group = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        plain += kAlphabet[group >> 18 & 63];
        plain += kAlphabet[group >> 12 & 63];
        plain += kAlphabet[group >> 6 & 63];
        plain += kAlphabet[group & 63];
    }
    // One or two bytes left over are filled up with zero bits, and '=' stands for each missing
    // byte: "M" becomes "TQ==".
    if (std::size_t rest = bytes.size() - i; rest > 0) {
        uint32_t group = uint32_t(bytes[i]) << 16 | (rest == 2 ? uint32_t(bytes[i + 1]) << 8 : 0);
        plain += kAlphabet[group >> 18 & 63];
        plain += kAlphabet[group >> 12 & 63];
        plain += rest == 2 ? kAlphabet[group >> 6 & 63] : '=';
        plain += '=';
    }
    if (lineBreaks == LineBreaks::None) return plain;

    std::string lines;
    lines.reserve(plain.size() + plain.size() / kLineLength * 2);
    // The break goes before each line but the first, so the text never ends in one; append stops
    // at the end by itself.
    for (std::size_t start = 0; start < plain.size(); start += kLineLength) {
        if (start > 0) lines += "\r\n";
        lines.append(plain, start, kLineLength);
    }
    return lines;
}

std::string Base64::encode(std::string_view bytes, LineBreaks lineBreaks) {
    return encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                  lineBreaks);
}

std::optional<std::vector<uint8_t>> Base64::decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text) {
        // Only line breaks are skipped; a space stays in and fails the table lookup.
        if (c != '\r' && c != '\n') symbols += c;
    }
    // Empty text passes and decodes to no bytes, which differs from a refusal.
    if (symbols.size() % 4 != 0) return std::nullopt;

    std::vector<uint8_t> bytes;
    bytes.reserve(symbols.size() / 4 * 3);
    for (std::size_t i = 0; i < symbols.size(); i += 4) {
        bool last = i + 4 == symbols.size();
        std::size_t padding = 0;
        // Padding counts only at the very end: "TQ==" has two and yields one byte.
        if (last && symbols[i + 3] == '=') padding = symbols[i + 2] == '=' ? 2 : 1;
        uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            int8_t value = j < 4 - padding
                               ? kDecodeTable[static_cast<unsigned char>(symbols[i + j])]
                               : int8_t(0);
            if (value < 0) return std::nullopt;
            group = group << 6 | uint32_t(value);
        }
        // Narrowing to uint8_t drops the higher bits, leaving the one byte wanted.
        bytes.push_back(uint8_t(group >> 16));
        if (padding < 2) bytes.push_back(uint8_t(group >> 8));
        if (padding < 1) bytes.push_back(uint8_t(group));
    }
    return bytes;
}

} // namespace platform
