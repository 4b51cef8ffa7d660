/*
 * Reports an accessor called on the wrong kind of assembly, naming the accessor's class first and
 * then the assembly's run-time class.
 */
#include "Platform/Container/AccessorCall.h"

#include "Platform/Container/Assembly.h"
#include "Platform/Container/ContainerException.h"
#include "Platform/Container/DemangledName.h"

namespace platform {

void AccessorCall::throwForeign(const Assembly& assembly, std::type_index owner) {
    throw ContainerException("An accessor of " + demangledName(owner) + " was called on " +
                             demangledName(typeid(assembly)));
}

} // namespace platform
