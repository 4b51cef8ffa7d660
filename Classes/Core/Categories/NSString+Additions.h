#pragma once

#include <string_view>

namespace StringAdditions {

// True when nothing but white space and line breaks remains after trimming both ends.
bool isEmpty(std::string_view text);

} // namespace StringAdditions
