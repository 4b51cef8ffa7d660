#include "Classes/BusinessLogic/Models/Mapping/JSONTextWriter.h"

#include "Classes/BusinessLogic/Models/Mapping/WordAt.h"
#include "Platform/Foundation/JSON.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace {

// The length of the well-formed UTF-8 sequence starting at text[at], or 0 when it is not one.
size_t sequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = at + 2; i < at + length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

// The escape of an ASCII byte that JSON text cannot hold as it is, or nullptr.
const char* escape(unsigned char c) {
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return nullptr;
    }
}

// Whether none of the eight bytes needs a look of its own: each is printable ASCII other than
// the quote and the backslash.
bool plainBytes(const char* bytes) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHighs = 0x8080808080808080ULL;
    const auto word = wordAt<uint64_t>(bytes);
    const auto hasZero = [](uint64_t x) { return (x - kOnes) & ~x & kHighs; };
    const uint64_t control = (word - kOnes * 0x20) & ~word & kHighs;
    return ((word & kHighs) | control | hasZero(word ^ (kOnes * '"')) |
            hasZero(word ^ (kOnes * '\\'))) == 0;
}

// Whether no byte of the text needs a look of its own, as most texts of an archive are.
bool plainText(std::string_view text) {
    const size_t size = text.size();
    if (size < 8) {
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\') return false;
        }
        return true;
    }
    for (size_t i = 0; i + 8 < size; i += 8) {
        if (!plainBytes(text.data() + i)) return false;
    }
    // The last word overlaps the one before it rather than leaving bytes to look at one by one.
    return plainBytes(text.data() + size - 8);
}

// Hands the text to `append` piece by piece, escaped; false, having handed over a prefix only,
// when the text is not valid UTF-8.
template <class Append> bool appendEscaped(std::string_view text, Append&& append) {
    static constexpr char kHex[] = "0123456789abcdef";
    size_t run = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (i + 8 <= text.size() && plainBytes(text.data() + i)) {
            i += 8;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = sequenceLength(text, i);
            if (length == 0) return false;
            i += length;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        append(text.substr(run, i - run));
        if (const char* escaped = escape(c)) {
            append(std::string_view(escaped));
        } else {
            const char code[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
            append(std::string_view(code, sizeof code));
        }
        run = ++i;
    }
    append(text.substr(run));
    return true;
}

// The most characters a 64-bit integer takes, its sign included.
constexpr size_t kMaxIntegerLength = 20;

} // namespace

JSONTextWriter::JSONTextWriter() : JSONTextWriter(std::string()) {}

JSONTextWriter::JSONTextWriter(std::string buffer) : buffer_(std::move(buffer)) {
    // Most archives fit, so the text grows once or not at all. A buffer handed back keeps its
    // old text, which is only room here, so at most the bytes past it are filled before use.
    if (buffer_.size() < 512) buffer_.resize(512);
}

std::string JSONTextWriter::quoted(std::string_view text) {
    JSONTextWriter writer;
    writer.string(text);
    return writer.take();
}

std::string JSONTextWriter::take() {
    buffer_.resize(size_);
    size_ = 0;
    return std::move(buffer_);
}

void JSONTextWriter::grow(size_t size) {
    buffer_.resize(std::max(size_ + size, buffer_.size() * 2));
}

void JSONTextWriter::append(std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(extend(bytes.size()), bytes.data(), bytes.size());
}

void JSONTextWriter::beginObject() {
    *separate(1) = '{';
    first_ = true;
}

void JSONTextWriter::endObject() {
    append('}');
    first_ = false;
}

void JSONTextWriter::beginArray() {
    *separate(1) = '[';
    first_ = true;
}

void JSONTextWriter::endArray() {
    append(']');
    first_ = false;
}

void JSONTextWriter::key(std::string_view name) {
    string(name);
    append(':');
    afterKey_ = true;
}

void JSONTextWriter::quotedKey(std::string_view quotedName) {
    pendingKey_ = quotedName;
}

void JSONTextWriter::string(std::string_view text) {
    if (plainText(text)) {
        char* out = separate(text.size() + 2);
        out[0] = '"';
        if (!text.empty()) std::memcpy(out + 1, text.data(), text.size());
        out[text.size() + 1] = '"';
        return;
    }
    separate();
    const size_t start = size_;
    append('"');
    if (!appendEscaped(text, [this](std::string_view piece) { append(piece); })) {
        size_ = start;
        append(nlohmann::json(std::string(text))
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        return;
    }
    append('"');
}

void JSONTextWriter::integer(int64_t number) {
    char* out = separate(kMaxIntegerLength);
    size_ = static_cast<size_t>(std::to_chars(out, out + kMaxIntegerLength, number).ptr -
                                buffer_.data());
}

void JSONTextWriter::unsignedInteger(uint64_t number) {
    char* out = separate(kMaxIntegerLength);
    size_ = static_cast<size_t>(std::to_chars(out, out + kMaxIntegerLength, number).ptr -
                                buffer_.data());
}

void JSONTextWriter::boolean(bool value) {
    const std::string_view text = value ? "true" : "false";
    std::memcpy(separate(text.size()), text.data(), text.size());
}

void JSONTextWriter::null() {
    std::memcpy(separate(4), "null", 4);
}

void JSONTextWriter::value(const nlohmann::json& dom) {
    separate();
    append(dom.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JSONTextWriter::rewind(const Mark& mark) {
    size_ = mark.size;
    first_ = mark.first;
    afterKey_ = mark.afterKey;
    pendingKey_ = mark.pendingKey;
}

char* JSONTextWriter::separate(size_t valueSize) {
    const bool comma = !afterKey_ && !first_;
    afterKey_ = false;
    first_ = false;
    // Separator, key, colon and room for the value in one step: every member of an archive
    // starts so.
    const size_t keySize = pendingKey_.empty() ? 0 : pendingKey_.size() + 1;
    char* out = extend((comma ? 1 : 0) + keySize + valueSize);
    if (comma) *out++ = ',';
    if (keySize != 0) {
        std::memcpy(out, pendingKey_.data(), pendingKey_.size());
        out[pendingKey_.size()] = ':';
        out += keySize;
        pendingKey_ = {};
    }
    return out;
}
