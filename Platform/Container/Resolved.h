#pragma once

#include "Platform/Container/AnyInstance.h"
#include "Platform/Container/ContainerException.h"
#include "Platform/Container/DemangledName.h"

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
        if (!instance_) return nullptr;
        if (instance_.type() == typeid(Impl))
            return std::static_pointer_cast<Impl>(instance_.object());
        if (auto replacement = instance_.as<R>()) return replacement;
        throw ContainerException("A replacement of class " + demangledName(instance_.type()) +
                                 " is not a " + demangledName(typeid(R)));
    }

private:
    AnyInstance instance_;
};

} // namespace platform
