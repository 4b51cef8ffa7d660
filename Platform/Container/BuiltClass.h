#pragma once

#include "Platform/Container/AnyInstance.h"
#include "Platform/Container/ProtocolInjectable.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace platform {

class ProtocolInjector;

// What the container needs of a class it builds, as one constant per class: building and
// recognising an instance need the class, everything else works on the erased object.
struct BuiltClass {
    const std::type_info* type;
    std::shared_ptr<void> (*create)();
    // typeid(T*), to convert an instance to its bases.
    const std::type_info* pointerType;
    // Set when the class has properties marked for injection by protocol.
    void (*injectByProtocol)(void* object, ProtocolInjector& injector);

    // Owns an object of a class that does not share from itself, through one kind of control
    // block for every class.
    static std::shared_ptr<void> own(void* object, void (*destroy)(void* object));

    template <class T> static std::shared_ptr<void> createInstance() {
        static_assert(std::is_default_constructible_v<T>,
                      "the container creates every class with its default constructor");
        // The weak reference such a class keeps to itself is set only by a shared pointer that
        // knows the class.
        if constexpr (requires(T & object) { object.weak_from_this(); }) {
            return std::make_shared<T>();
        } else {
            return own(new T(), &destroyInstance<T>);
        }
    }
    template <class T> static void destroyInstance(void* object) { delete static_cast<T*>(object); }

    template <class T> static void injectByProtocolInto(void* object, ProtocolInjector& injector) {
        static_cast<ProtocolInjectable*>(static_cast<T*>(object))
            ->injectPropertiesByProtocol(injector);
    }
    template <class T> static constexpr auto protocolInjection() {
        void (*inject)(void* object, ProtocolInjector& injector) = nullptr;
        if constexpr (std::is_base_of_v<ProtocolInjectable, T>) inject = &injectByProtocolInto<T>;
        return inject;
    }
};

template <class T>
inline constexpr BuiltClass builtClass{&typeid(T), &BuiltClass::createInstance<T>, &typeid(T*),
                                       BuiltClass::protocolInjection<T>()};

} // namespace platform
