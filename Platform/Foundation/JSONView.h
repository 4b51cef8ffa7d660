#pragma once

#include <nlohmann/json_fwd.hpp>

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

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBoolean() const { return type_ == Type::Boolean; }
    bool isNumber() const {
        return type_ == Type::Int64 || type_ == Type::UInt64 || type_ == Type::Double;
    }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Each accessor requires the value to be of its type; number() takes any number.
    bool boolean() const;
    int64_t int64() const;
    uint64_t uint64() const;
    double number() const;
    std::string_view string() const;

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
    const nlohmann::json* tree() const { return tape_ ? nullptr : tree_; }

private:
    friend class JSONTape;

    // A tape element, as simdjson keeps one: its document and index.
    struct TapeElement {
        const void* document;
        size_t index;
    };

    JSONView(TapeElement element, Type type) : tape_(true), type_(type), element_(element) {}

    template <class Visit> static void* address(Visit& visit) {
        return const_cast<void*>(static_cast<const void*>(std::addressof(visit)));
    }
    template <class Visit, class... Args> static void call(void* visit, Args... args) {
        (*static_cast<std::remove_reference_t<Visit>*>(visit))(args...);
    }

    void visitElements(void (*visit)(void*, JSONView), void* context) const;
    void visitFields(void (*visit)(void*, std::string_view, JSONView), void* context) const;

    bool tape_ = false;
    // Kept when the view is made: mappings ask each value's type several times.
    Type type_;
    union {
        const nlohmann::json* tree_;
        TapeElement element_;
    };
};

} // namespace platform
