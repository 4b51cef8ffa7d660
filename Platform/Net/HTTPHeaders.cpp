/*
 * Orders header names by their lowercased characters, so a map using it keeps Content-Type and
 * content-type as one entry.
 */
#include "Platform/Net/HTTPHeaders.h"

#include "Platform/Foundation/StringUtils.h"

#include <algorithm>

namespace platform {

bool HTTPHeaderNameLess::operator()(const std::string& lhs, const std::string& rhs) const {
    return std::lexicographical_compare(
        lhs.begin(), lhs.end(), rhs.begin(), rhs.end(),
        [](char a, char b) { return lowercasedASCII(a) < lowercasedASCII(b); });
}

} // namespace platform
