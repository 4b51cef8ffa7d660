#pragma once

#include "Platform/Container/AccessorCall.h"

namespace platform {

// Names the definition a child inherits from. P is the class the parent builds, which the child's
// class derives from.
template <class P> struct ParentDefinition {
    // Calls the parent's accessor on the assembly that declares both.
    AccessorCall call;
};

} // namespace platform
