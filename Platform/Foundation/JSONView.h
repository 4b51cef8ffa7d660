#pragma once

#include <nlohmann/json_fwd.hpp>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

namespace platform {

// A JSON value read in place, from the client's DOM or from a parsed document's tape, so one
// reader serves both. A view is as long-lived as the value or document it reads, which stays
// unchanged meanwhile.
class JSONView {
public:
    enum class Type : uint8_t { Null, Boolean, Int64, UInt64, Double, String, Array, Object };

    JSONView(const nlohmann::json& value);

    Type type() const { return static_cast<Type>(bits_ & kTypeMask); }
    bool isNull() const { return type() == Type::Null; }
    bool isBoolean() const { return type() == Type::Boolean; }
    bool isNumber() const {
        return type() == Type::Int64 || type() == Type::UInt64 || type() == Type::Double;
    }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Each accessor requires the value to be of its type; number() takes any number.
    bool boolean() const { return isTape() ? scalar_ != 0 : treeBoolean(); }
    int64_t int64() const { return isTape() ? static_cast<int64_t>(scalar_) : treeInt64(); }
    uint64_t uint64() const { return isTape() ? scalar_ : treeUInt64(); }
    double number() const {
        if (!isTape()) return treeNumber();
        if (type() == Type::Int64) return static_cast<double>(static_cast<int64_t>(scalar_));
        if (type() == Type::UInt64) return static_cast<double>(scalar_);
        return std::bit_cast<double>(scalar_);
    }
    std::string_view string() const {
        return isTape() ? std::string_view(static_cast<const char*>(target_), bits_ >> kIndexShift)
                        : treeString();
    }

    // The elements of an array or the fields of an object.
    size_t size() const;
    // The value of the last field named `key` of an object, as the DOM keeps it.
    std::optional<JSONView> find(std::string_view key) const;

    // Calls visit(JSONView) for each element of an array, in order.
    template <class Visit> void forEachElement(Visit&& visit) const {
        visitElements(&call<Visit, JSONView>, address(visit));
    }
    // Calls visit(std::string_view key, JSONView value) for each field of an object in document
    // order, repeated keys included.
    template <class Visit> void forEachField(Visit&& visit) const {
        visitFields(&call<Visit, std::string_view, JSONView>, address(visit));
    }

    // The value in the client's DOM: the one read when there is one, else built.
    nlohmann::json toJSON() const;
    // The DOM value read, or nullptr when the view reads a tape.
    const nlohmann::json* tree() const { return isTape() ? nullptr : treeValue(); }

private:
    friend class JSONTape;

    // A tape element, as simdjson keeps one: its document and index.
    struct TapeElement {
        const void* document;
        size_t index;
    };

    // An array or object of a tape.
    JSONView(TapeElement element, Type type)
        : target_(element.document),
          bits_(element.index << kIndexShift | kTapeBit | static_cast<uint64_t>(type)) {}
    // A text of a tape, whose bytes live as long as the document.
    explicit JSONView(std::string_view text)
        : target_(text.data()),
          bits_(text.size() << kIndexShift | kTapeBit | static_cast<uint64_t>(Type::String)) {}
    // A null, boolean or number of a tape, its value's bits in the view.
    JSONView(Type type, uint64_t scalar)
        : scalar_(scalar), bits_(kTapeBit | static_cast<uint64_t>(type)) {}

    bool isTape() const { return (bits_ & kTapeBit) != 0; }
    TapeElement tapeElement() const { return {target_, static_cast<size_t>(bits_ >> kIndexShift)}; }
    const nlohmann::json* treeValue() const { return static_cast<const nlohmann::json*>(target_); }

    template <class Visit> static void* address(Visit& visit) {
        return const_cast<void*>(static_cast<const void*>(std::addressof(visit)));
    }
    template <class Visit, class... Args> static void call(void* visit, Args... args) {
        (*static_cast<std::remove_reference_t<Visit>*>(visit))(args...);
    }

    bool treeBoolean() const;
    int64_t treeInt64() const;
    uint64_t treeUInt64() const;
    double treeNumber() const;
    std::string_view treeString() const;
    void visitElements(void (*visit)(void*, JSONView), void* context) const;
    void visitFields(void (*visit)(void*, std::string_view, JSONView), void* context) const;

    // Two words, so that a view travels in registers. The first is the DOM value; for a tape, the
    // document of an array or object, the bytes of a text, or the bits of any other value, so
    // that reading a text or number goes back to the tape no more. The second holds the type, the
    // tape flag and, above them, a tape array's or object's index or a tape text's length (a
    // document under 4 GiB, as simdjson takes, has fewer than 2^56 tape words).
    static constexpr uint64_t kTypeMask = 0x0F;
    static constexpr uint64_t kTapeBit = 0x10;
    static constexpr int kIndexShift = 8;

    union {
        const void* target_;
        uint64_t scalar_;
    };
    uint64_t bits_;
};

} // namespace platform
