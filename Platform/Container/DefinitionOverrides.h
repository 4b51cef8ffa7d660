#pragma once

#include "Platform/Container/AccessorCall.h"
#include "Platform/Container/AnyInstance.h"
#include "Platform/Container/Assembly.h"
#include "Platform/Container/Definition.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

// Replacements for definitions, handed to a container when it loads (so singletons built then
// already receive them): every resolution of a replaced definition, by accessor or by protocol,
// yields the given object instead of building one. For tests.
class DefinitionOverrides {
public:
    template <class A, class R, class F>
    DefinitionOverrides& replace(std::shared_ptr<R> (A::*accessor)(), std::shared_ptr<F> instance) {
        static_assert(std::is_convertible_v<F*, R*>, "a replacement is of the accessor's type");
        replacements_.push_back(
            {&Assembly::unique<A>, AccessorCall(accessor), AnyInstance::of(std::move(instance))});
        return *this;
    }

private:
    friend class Container;

    struct Replacement {
        // The assembly that declares the accessor.
        std::shared_ptr<Assembly> (*owner)(const Assembly::Active& active);
        AccessorCall accessor;
        AnyInstance instance;
    };
    std::vector<Replacement> replacements_;
};

} // namespace platform
