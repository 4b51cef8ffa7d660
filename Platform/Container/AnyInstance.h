#pragma once

#include "Platform/Container/BaseConversion.h"

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace platform {

// An object of a type known only at run time, which can still be viewed as any of its public
// bases: the container holds instances of many classes in one table and hands each out as the
// interface a caller asks for.
class AnyInstance {
public:
    AnyInstance() = default;
    // `pointerType` is typeid(T*) for the object's type T.
    AnyInstance(std::shared_ptr<void> object, std::type_index type,
                const std::type_info* pointerType)
        : object_(std::move(object)), type_(type), pointerType_(pointerType) {}

    template <class T> static AnyInstance of(std::shared_ptr<T> object) {
        return AnyInstance(std::move(object), typeid(T), &typeid(T*));
    }

    // The object as a T, sharing its ownership; empty when the object is not a T.
    template <class T> std::shared_ptr<T> as() const {
        if (!object_) return nullptr;
        if (type_ == typeid(T)) return std::static_pointer_cast<T>(object_);
        void* converted = object_.get();
        if (!convertToBase(converted, *pointerType_, typeid(T*))) return nullptr;
        return std::shared_ptr<T>(object_, static_cast<T*>(converted));
    }

    const std::shared_ptr<void>& object() const { return object_; }
    std::type_index type() const { return type_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    std::shared_ptr<void> object_;
    std::type_index type_ = typeid(void);
    const std::type_info* pointerType_ = &typeid(void*);
};

} // namespace platform
