#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Writes compact JSON text straight into one buffer, byte for byte as nlohmann's dump() would
// (no indent, UTF-8 kept, invalid UTF-8 replaced), so archives need no intermediate DOM. A value
// written by mistake is taken back by rewinding to a mark made before its key.
class JSONTextWriter {
public:
    struct Mark {
        size_t size;
        bool first;
        bool afterKey;
        std::string_view pendingKey;
    };

    JSONTextWriter();
    // Writes into the buffer's storage, emptied first, so that a caller writing one text after
    // another (taking each back) allocates once.
    explicit JSONTextWriter(std::string buffer);

    // The text as a JSON string, for a key written many times with quotedKey().
    static std::string quoted(std::string_view text);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);
    // Written only with the value that follows, so a key whose value turns out absent costs no
    // text to take back. The quoted name must outlive that value.
    void quotedKey(std::string_view quotedName);
    // Takes back a quoted key whose value was left out, having written nothing.
    void dropQuotedKey() { pendingKey_ = {}; }

    void string(std::string_view text);
    void integer(int64_t number);
    void unsignedInteger(uint64_t number);
    void boolean(bool value);
    void null();
    // Any other value (floating-point numbers, a model's own JSON), through nlohmann's dump.
    void value(const nlohmann::json& dom);

    Mark mark() const { return {size_, first_, afterKey_, pendingKey_}; }
    void rewind(const Mark& mark);

    std::string_view text() const { return {buffer_.data(), size_}; }
    std::string take();

private:
    // Room for `size` more bytes at the end of the text, where the caller writes them.
    char* extend(size_t size) {
        if (size_ + size > buffer_.size()) grow(size);
        char* end = buffer_.data() + size_;
        size_ += size;
        return end;
    }
    void grow(size_t size);
    void append(std::string_view bytes);
    void append(char byte) { *extend(1) = byte; }
    // The separator and the pending key, if any, before a value of `valueSize` more bytes, for
    // which room is made in the same step; returns where the value goes.
    char* separate(size_t valueSize = 0);

    // Written up to size_; the bytes beyond are room already made, so that an append is a copy
    // rather than a resize.
    std::string buffer_;
    size_t size_ = 0;
    // Whether the open container has no member yet.
    bool first_ = true;
    bool afterKey_ = false;
    std::string_view pendingKey_;
};
