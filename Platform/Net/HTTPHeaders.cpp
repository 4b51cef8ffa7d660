#include "Platform/Net/HTTPHeaders.h"

#include <algorithm>

namespace platform {

namespace {
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool HTTPHeaderNameLess::operator()(const std::string& lhs, const std::string& rhs) const {
    return std::lexicographical_compare(lhs.begin(), lhs.end(), rhs.begin(), rhs.end(),
                                        [](char a, char b) { return lower(a) < lower(b); });
}

} // namespace platform
