/*
 * Turns runtime type information into readable text for messages by demangling the compiler's
 * name.
 */
#include "Kit/KVBExtensions/KVBClassName.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>

std::string KVBClassName(const std::type_info& type) {
    int status = 0;
    // The result is malloc'ed and must be freed here; on failure it is null, which free accepts.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

std::string KVBObjectDescription(const std::type_info& type, const void* address) {
    char text[32];
    std::snprintf(text, sizeof(text), "%p", address);
    return "<" + KVBClassName(type) + ": " + text + ">";
}
