#include "Platform/Container/Definition.h"

#include "Platform/Container/Assembly.h"
#include "Platform/Container/DemangledName.h"

namespace platform {

std::string Definition::description() const {
    return "'" + key + "' of " + demangledName(typeid(*assembly));
}

} // namespace platform
