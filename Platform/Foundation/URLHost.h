#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The host of a URL in the one form a connection reaches: percent-escapes decoded, ASCII letters
// in lower case, an IPv4 address in dotted decimal whichever numeric form named it ("2130706433",
// "127.1", "0x7f.0.0.1"), an IPv6 address in its shortest text ("::" for "::0"). libcurl reads
// those forms the same way, so decisions taken on this host hold for the machine it connects to.
class URLHost {
public:
    // nullopt for a host that names no machine: a byte no host may hold once decoded, text that
    // is not UTF-8, a name ending in a number that is no IPv4 address, a bracketed literal that
    // is no IPv6 address.
    static std::optional<std::string> normalize(std::string_view host, bool bracketed);
    // True for a host already in that form that names no IPv4 address ("media.example.com"),
    // which normalize() would give back unchanged: most hosts, read without building a copy.
    static bool isNormalizedName(std::string_view host, bool bracketed);
};

} // namespace platform
