#pragma once

#include <memory>
#include <typeindex>

namespace platform {

// An object of a type known only at run time, which can still be viewed as any of its public
// bases: the container holds instances of many classes in one table and hands each out as the
// interface a caller asks for.
class AnyInstance {
public:
    // Throws the object as a pointer to its own class; a handler for a base class catches it
    // converted, which is how a base is found without knowing the class at compile time.
    using Raise = void (*)(void* object);

    AnyInstance() = default;
    AnyInstance(std::shared_ptr<void> object, std::type_index type, Raise raiser)
        : object_(std::move(object)), type_(type), raise_(raiser) {}

    template <class T> static AnyInstance of(std::shared_ptr<T> object) {
        return AnyInstance(std::move(object), typeid(T), &raiseAs<T>);
    }
    template <class T> static void raiseAs(void* object) { throw static_cast<T*>(object); }

    // The object as a T, sharing its ownership; empty when the object is not a T.
    template <class T> std::shared_ptr<T> as() const {
        if (!object_) return nullptr;
        if (type_ == typeid(T)) return std::static_pointer_cast<T>(object_);
        try {
            raise_(object_.get());
        } catch (T* converted) {
            return std::shared_ptr<T>(object_, converted);
        } catch (...) {
        }
        return nullptr;
    }

    const std::shared_ptr<void>& object() const { return object_; }
    std::type_index type() const { return type_; }
    Raise raise() const { return raise_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    std::shared_ptr<void> object_;
    std::type_index type_ = typeid(void);
    Raise raise_ = nullptr;
};

} // namespace platform
