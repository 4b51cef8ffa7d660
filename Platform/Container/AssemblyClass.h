/*
 * Holds an assembly class as a value: its type and a function that makes it, so a plain list can
 * name classes to activate. The container compares the types to refuse duplicates, then calls
 * make() once for each.
 */
#pragma once

#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"

#include <memory>
#include <type_traits>
#include <typeindex>

namespace platform {

// An assembly class that the container activates: it makes the one instance of it.
class AssemblyClass {
public:
    template <class A> static AssemblyClass of() {
        static_assert(std::is_base_of_v<Assembly, A>, "an assembly class derives from Assembly");
        static_assert(std::is_base_of_v<InitialAssembly, A>,
                      "the container activates initial assemblies only");
        // A lambda without captures converts to the plain function pointer stored in `make_`. Each
        // call makes a new instance, and A needs a default constructor.
        return AssemblyClass(typeid(A),
                             [] { return std::shared_ptr<Assembly>(std::make_shared<A>()); });
    }

    std::type_index type() const { return type_; }
    std::shared_ptr<Assembly> make() const { return make_(); }

private:
    AssemblyClass(std::type_index type, std::shared_ptr<Assembly> (*maker)())
        : type_(type), make_(maker) {}

    std::type_index type_;
    std::shared_ptr<Assembly> (*make_)();
};

} // namespace platform
