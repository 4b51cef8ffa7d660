#pragma once

#include <functional>
#include <string>

namespace platform {

// One injected property of a definition: its name, so that a child definition can replace what
// its parent injects under the same name, and the step that sets it on a new instance.
template <class T> struct InjectedProperty {
    std::string name;
    std::function<void(T&)> inject;
};

} // namespace platform
