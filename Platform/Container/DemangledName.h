#pragma once

#include <string>
#include <typeindex>

namespace platform {

// The readable C++ name of a type, for messages that a developer reads.
std::string demangledName(std::type_index type);

} // namespace platform
