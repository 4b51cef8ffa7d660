#pragma once

#include <string>
#include <typeindex>

namespace platform {

// The C++ name of a type as its source spells it ("QVFeedObject", "platform::View").
std::string demangledName(std::type_index type);

} // namespace platform
