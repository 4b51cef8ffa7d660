/*
 * Turns a type's mangled name into a readable one, or returns it unchanged when demangling fails.
 */
#include "Platform/Container/DemangledName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace platform {

std::string demangledName(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace platform
