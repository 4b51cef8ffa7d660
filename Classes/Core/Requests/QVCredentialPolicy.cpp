/*
 * Decides whether a request may carry credentials by comparing its URL with the API's base URL.
 * Scheme, host and effective port must all match, and then the scheme itself must be acceptable:
 * https, or http to a loopback host. A separate check tells which header names count as
 * credentials.
 */
#include "Classes/Core/Requests/QVCredentialPolicy.h"

#include "Platform/Foundation/StringUtils.h"
#include "Platform/Foundation/URL.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace {

constexpr std::array<std::string_view, 2> kCredentialHeaders = {"Authorization", "QV-DeviceId"};

// An explicit port wins; otherwise the scheme's default stands in, so an https URL without a port
// matches one that spells out 443.
std::optional<int> effectivePort(const platform::URL& url, const std::string& scheme) {
    if (url.port()) return url.port();
    if (scheme == "https") return 443;
    if (scheme == "http") return 80;
    return std::nullopt;
}

// "localhost", "::1" or an IPv4 address 127.x.x.x, of a normalised host; a name such as
// "127.example.test" is not.
bool isLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "::1") return true;
    if (!host.starts_with("127.")) return false;
    int parts = 0;
    size_t start = 0;
    // "<=" lets a trailing dot yield one last empty part, which is refused; after the final part,
    // start is size + 1 and the loop ends.
    while (start <= host.size()) {
        size_t end = std::min(host.find('.', start), host.size());
        std::string_view part(host.data() + start, end - start);
        // The length and digit tests come first, so stoi sees one to three digits and cannot
        // throw.
        if (part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            std::stoi(std::string(part)) > 255) {
            return false;
        }
        ++parts;
        start = end + 1;
    }
    return parts == 4;
}

} // namespace

bool QVCredentialPolicy::mayCarryCredentials(const platform::URL& url,
                                             const platform::URL& apiBaseURL) {
    std::string scheme = platform::lowercasedASCII(url.scheme());
    const std::string_view host = url.normalizedHost();
    // An empty host is refused outright, or two URLs without hosts would compare as the same
    // origin.
    if (host.empty() || scheme != platform::lowercasedASCII(apiBaseURL.scheme()) ||
        host != apiBaseURL.normalizedHost() ||
        effectivePort(url, scheme) != effectivePort(apiBaseURL, scheme)) {
        return false;
    }
    return scheme == "https" || (scheme == "http" && isLoopbackHost(host));
}

bool QVCredentialPolicy::isCredentialHeader(std::string_view name) {
    return std::any_of(kCredentialHeaders.begin(), kCredentialHeaders.end(),
                       [name](std::string_view header) {
                           return platform::equalsIgnoringASCIICase(name, header);
                       });
}
