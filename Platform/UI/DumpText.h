#pragma once

#include "Platform/UI/Rect.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace platform {

// Stable text forms of values for describe() and the screen dump.
class DumpText {
public:
    // Whole numbers without decimals, others with up to two ("12", "0.5", "-3.33").
    static std::string number(double value);
    // "(x,y,width,height)".
    static std::string rect(const Rect& rect);
    // Double-quoted, with quotes, backslashes and line breaks escaped.
    static std::string quoted(std::string_view text);
    // The type's name as its source spells it, without its namespaces ("TableViewCell").
    static const std::string& className(const std::type_info& type);
};

} // namespace platform
