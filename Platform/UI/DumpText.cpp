#include "Platform/UI/DumpText.h"

#include <cmath>
#include <cstdio>

namespace platform {

std::string DumpText::number(double value) {
    const double rounded = std::round(value * 100) / 100;
    char text[64];
    if (rounded == std::trunc(rounded))
        std::snprintf(text, sizeof text, "%.0f", rounded == 0 ? 0.0 : rounded);
    else
        std::snprintf(text, sizeof text, "%.2f", rounded);
    std::string result = text;
    if (result.find('.') != std::string::npos) {
        while (result.back() == '0')
            result.pop_back();
    }
    return result;
}

std::string DumpText::rect(const Rect& rect) {
    if (rect.isNull()) return "(null)";
    return "(" + number(rect.origin.x) + "," + number(rect.origin.y) + "," +
           number(rect.size.width) + "," + number(rect.size.height) + ")";
}

std::string DumpText::quoted(std::string_view text) {
    std::string result = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            result += "\\\"";
            break;
        case '\\':
            result += "\\\\";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\t':
            result += "\\t";
            break;
        default:
            result += c;
        }
    }
    return result + "\"";
}

} // namespace platform
