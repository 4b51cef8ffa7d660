/*
 * Sets one property on a type-erased object and describes a definition for messages.
 */
#include "Platform/Container/Definition.h"

#include "Platform/Container/Assembly.h"
#include "Platform/Container/DemangledName.h"

namespace platform {

void Definition::Property::inject(void* object) const {
    // Each upcast may shift the address, so they run in order before the step.
    for (auto upcast : upcasts)
        object = upcast(object);
    step(object);
}

std::string Definition::description() const {
    return "'" + key + "' of " + demangledName(typeid(*assembly));
}

} // namespace platform
