#pragma once

#include <functional>

namespace platform {

class Assembly;

// Names the definition a child inherits from. P is the class the parent builds, which the child's
// class derives from.
template <class P> struct ParentDefinition {
    // Calls the parent's accessor on the assembly that declares both.
    std::function<void(Assembly&)> call;
};

} // namespace platform
