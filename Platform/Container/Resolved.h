#pragma once

#include "Platform/Container/AnyInstance.h"
#include "Platform/Container/ContainerException.h"

#include <memory>
#include <type_traits>

namespace platform {

// What an accessor returns: the instance of a definition of class Impl, as the type the accessor
// declares. It is an Impl unless a test replaced the definition with an object of its own.
template <class Impl> class Resolved {
public:
    Resolved() = default;
    explicit Resolved(AnyInstance instance) : instance_(std::move(instance)) {}

    template <class R>
    requires std::is_convertible_v<Impl*, R*>
    operator std::shared_ptr<R>() const {
        void* object = instance_.object().get();
        if (!object) return nullptr;
        if (instance_.type() == typeid(Impl))
            return std::shared_ptr<R>(instance_.object(), static_cast<Impl*>(object));
        if (auto replacement = instance_.as<R>()) return replacement;
        throw ContainerException::replacementIsNot(instance_.type(), typeid(R));
    }

private:
    AnyInstance instance_;
};

} // namespace platform
