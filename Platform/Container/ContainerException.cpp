/*
 * Builds the exception for a replacement object of the wrong type, with both type names demangled
 * so the message reads as source.
 */
#include "Platform/Container/ContainerException.h"

#include "Platform/Container/DemangledName.h"

namespace platform {

ContainerException ContainerException::replacementIsNot(std::type_index replacement,
                                                        std::type_index wanted) {
    return ContainerException("A replacement of class " + demangledName(replacement) +
                              " is not a " + demangledName(wanted));
}

} // namespace platform
