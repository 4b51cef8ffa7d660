#include "Platform/UI/DumpText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform {

namespace {

// The number as number() writes it, appended to `out`. The screen dump writes a few numbers for
// every view on the screen, and the browser front end dumps the screen with every frame:
// printf's formatting cost a tenth of the main thread while a list was dragged.
void appendNumber(std::string& out, double value) {
    const double rounded = std::round(value * 100) / 100;
    // Room for the longest double written whole.
    char text[320];
    const bool whole = rounded == std::trunc(rounded);
    const auto written =
        std::to_chars(text, text + sizeof text, whole && rounded == 0 ? 0.0 : rounded,
                      std::chars_format::fixed, whole ? 0 : 2);
    char* end = written.ptr;
    if (!whole) {
        while (end[-1] == '0')
            --end;
    }
    out.append(text, end);
}

} // namespace

std::string DumpText::number(double value) {
    std::string result;
    appendNumber(result, value);
    return result;
}

std::string DumpText::rect(const Rect& rect) {
    if (rect.isNull()) return "(null)";
    std::string result = "(";
    appendNumber(result, rect.origin.x);
    result += ',';
    appendNumber(result, rect.origin.y);
    result += ',';
    appendNumber(result, rect.size.width);
    result += ',';
    appendNumber(result, rect.size.height);
    result += ')';
    return result;
}

const std::string& DumpText::className(const std::type_info& type) {
    // Every view of the screen is named in every dump, and the browser front end dumps the screen
    // with every frame: demangling each name again cost more than the rest of its line. Kept by
    // the thread, so that no lock is taken.
    thread_local std::unordered_map<std::type_index, std::string> names;
    auto [found, added] = names.try_emplace(type);
    if (!added) return found->second;
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    found->second = std::move(name);
    return found->second;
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
