/*
 * Reduces a host to one comparable form, or rejects it. URL::parse() first asks
 * isNormalizedName(), a test that builds no string, and calls normalize() when the answer is no.
 * normalize() sends bracketed hosts to the IPv6 code and decodes and lowers the others, then reads
 * those whose last label is a number as IPv4. The two must agree: a host the quick test accepts is
 * used as written. Decoding goes through URL::percentDecode(), so the two classes depend on each
 * other.
 */
#include "Platform/Foundation/URLHost.h"

#include "Platform/Foundation/StringUtils.h"
#include "Platform/Foundation/URL.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

// Applied after decoding, so an escaped delimiter is caught too: "a%2Fb" becomes "a/b" and fails.
// "%" is in the set, so text that still looks escaped after one decoding is refused. Bytes from
// 0x80 up pass.
bool isForbidden(unsigned char c) {
    return c <= 0x20 || c == 0x7F ||
           std::string_view("#%/:<>?@[\\]^|").find(static_cast<char>(c)) != std::string_view::npos;
}

bool isDecimal(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "0x" with no digits counts as a number, and ipv4Part() reads it as 0.
bool isHexNumber(std::string_view text) {
    if (!text.starts_with("0x") && !text.starts_with("0X")) return false;
    return std::all_of(text.begin() + 2, text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

// A part of a numeric IPv4 host: decimal, octal with a leading 0, or hexadecimal after 0x.
std::optional<uint64_t> ipv4Part(std::string_view text) {
    unsigned base = 10;
    if (isHexNumber(text)) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.size() > 1 && text.front() == '0') {
        base = 8;
        text.remove_prefix(1);
    } else if (text.empty()) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (char c : text) {
        // "| 0x20" folds upper-case letters to lower case. A character below "0" gives a negative
        // difference that wraps to a large unsigned value, so the next test rejects it.
        unsigned digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        if (digit >= base) return std::nullopt;
        value = value * base + digit;
        // Checked at each digit, which keeps the 64-bit value from overflowing however long the
        // text is.
        if (value > UINT32_MAX) return std::nullopt;
    }
    return value;
}

// One to four parts, the last filling the bytes the others leave.
std::optional<std::string> ipv4(std::string_view host) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        auto dot = host.find('.', start);
        parts.push_back(host.substr(start, dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() > 4) return std::nullopt;
    uint64_t address = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        auto value = ipv4Part(parts[i]);
        if (!value) return std::nullopt;
        const bool last = i + 1 == parts.size();
        const int bits = last ? 8 * static_cast<int>(4 - i) : 8;
        if (*value >= (uint64_t{1} << bits)) return std::nullopt;
        address |= *value << (last ? 0 : 8 * (3 - i));
    }
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xFF) + "." +
           std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

// "[fe80::1%25eth0]": the address in its shortest text, and the zone after it decoded.
std::optional<std::string> ipv6(std::string_view literal) {
    auto zone = literal.find("%25");
    std::string address(literal.substr(0, zone));
    std::array<unsigned char, 16> bytes{};
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) != 1) return std::nullopt;
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (!inet_ntop(AF_INET6, bytes.data(), text.data(), text.size())) return std::nullopt;
    std::string normalized(text.data());
    if (zone != std::string_view::npos) {
        auto name = URL::percentDecode(literal.substr(zone + 3));
        // An empty zone is refused, and the decoded name is checked because it joins the result
        // unescaped, as in "fe80::1%eth0".
        if (name.empty() || std::any_of(name.begin(), name.end(), [](char c) {
                return isForbidden(static_cast<unsigned char>(c));
            }))
            return std::nullopt;
        normalized += "%" + name;
    }
    return normalized;
}

} // namespace

bool URLHost::isNormalizedName(std::string_view host, bool bracketed) {
    if (bracketed) return false;
    for (char c : host) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'))
            return false;
    }
    // A last label that starts with a letter is neither decimal nor hexadecimal.
    std::string_view name = host;
    if (name.ends_with('.')) name.remove_suffix(1);
    const auto lastDot = name.rfind('.');
    const auto last = name.substr(lastDot == std::string_view::npos ? 0 : lastDot + 1);
    return !last.empty() && last.front() >= 'a' && last.front() <= 'z';
}

std::optional<std::string> URLHost::normalize(std::string_view host, bool bracketed) {
    if (bracketed) return ipv6(host);
    // Decoding gives back the text unchanged when the bytes it would give are not UTF-8.
    std::string lowered = URL::percentDecode(host);
    // The input's "%" signs are expected to start valid escapes, as URL::parse() ensures. Decoding
    // would then change the text, so an unchanged result means the bytes were not UTF-8.
    if (host.find('%') != std::string_view::npos && lowered == host) return std::nullopt;
    for (char& c : lowered) {
        if (isForbidden(static_cast<unsigned char>(c))) return std::nullopt;
        c = lowercasedASCII(c);
    }
    // A name ending in a number is an IPv4 address, which takes no trailing dot.
    std::string_view name = lowered;
    const bool trailingDot = name.ends_with('.');
    if (trailingDot) name.remove_suffix(1);
    auto lastDot = name.rfind('.');
    auto last = name.substr(lastDot == std::string_view::npos ? 0 : lastDot + 1);
    // The last label alone decides: "1.example" stays a name, while "example.1" goes to ipv4() and
    // fails there.
    if (!isDecimal(last) && !isHexNumber(last)) return lowered;
    if (trailingDot) return std::nullopt;
    return ipv4(name);
}

} // namespace platform
