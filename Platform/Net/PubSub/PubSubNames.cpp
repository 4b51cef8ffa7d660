/*
 * Checks names byte by byte, handles the presence suffix and collects names from JSON arrays. Both
 * validity checks share one length rule, which counts characters, not bytes.
 */
#include "Platform/Net/PubSub/PubSubNames.h"

#include "Platform/Foundation/StringUtils.h"

#include <algorithm>

namespace platform {

namespace {

// Counts every byte except UTF-8 continuation bytes (10xxxxxx). "é" is C3 A9: C3 counts, A9 masked
// with C0 gives 80 and does not, so the result is 1.
size_t characterCount(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool isControl(char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

bool hasValidLength(std::string_view text) {
    return !text.empty() && isValidUTF8(text) &&
           characterCount(text) <= PubSubNames::kMaximumLength;
}

} // namespace

bool PubSubNames::isValidName(std::string_view name) {
    // Comparing single bytes is enough: every byte of a multi-byte UTF-8 character is 0x80 or
    // above and cannot equal one of these ASCII characters.
    return hasValidLength(name) && std::none_of(name.begin(), name.end(), [](char c) {
               return isControl(c) || c == ',' || c == ':' || c == '*' || c == '/' || c == '\\' ||
                      c == ' ';
           });
}

bool PubSubNames::isValidUUID(std::string_view uuid) {
    return hasValidLength(uuid) && std::none_of(uuid.begin(), uuid.end(), isControl);
}

bool PubSubNames::isPresenceName(std::string_view name) {
    return name.ends_with(kPresenceSuffix);
}

std::string_view PubSubNames::baseName(std::string_view name) {
    // "room-pnpres" gives "room". The result is a view into the caller's text and must not outlive
    // it.
    return isPresenceName(name) ? name.substr(0, name.size() - kPresenceSuffix.size()) : name;
}

std::vector<std::string> PubSubNames::namesAt(JSONView object, std::string_view key) {
    std::vector<std::string> names;
    auto found = object.find(key);
    if (!found || !found->isArray()) return names;
    found->forEachElement([&names](JSONView name) {
        if (name.isString()) names.emplace_back(name.string());
    });
    return names;
}

} // namespace platform
