#pragma once

#include "Platform/Container/PropertyStep.h"

#include <string_view>

namespace platform {

// One injected property of a definition: its name, so that a child definition can replace what
// its parent injects under the same name, and the step that sets it on a new instance of T.
template <class T> struct InjectedProperty {
    template <class F>
    InjectedProperty(std::string_view propertyName, const F& step)
        : name(propertyName), inject(PropertyStep::of<T>(step)) {}

    std::string_view name;
    PropertyStep inject;
};

} // namespace platform
