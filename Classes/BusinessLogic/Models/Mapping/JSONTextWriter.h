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

    void string(std::string_view text);
    void integer(int64_t number);
    void unsignedInteger(uint64_t number);
    void boolean(bool value);
    void null();
    // Any other value (floating-point numbers, a model's own JSON), through nlohmann's dump.
    void value(const nlohmann::json& dom);

    Mark mark() const { return {text_.size(), first_, afterKey_, pendingKey_}; }
    void rewind(const Mark& mark);

    const std::string& text() const { return text_; }
    std::string take() { return std::move(text_); }

private:
    void separate();

    std::string text_;
    // Whether the open container has no member yet.
    bool first_ = true;
    bool afterKey_ = false;
    std::string_view pendingKey_;
};
