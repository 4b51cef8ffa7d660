#pragma once

#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeinfo>

// The name of an object's class without its namespace, as a screen's report names it.
inline std::string classNameOf(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

// The dynamic class of an object; a named reference keeps typeid's operand free of side effects.
template <class Object> std::string classNameOf(const Object& object) {
    return classNameOf(typeid(object));
}
