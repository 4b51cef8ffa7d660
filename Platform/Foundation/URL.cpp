/*
 * Turns URL text into one owned string plus 32-bit ranges, and rebuilds such text when a reference
 * is resolved or a file path converted. parse() walks a shrinking view from scheme to fragment and
 * rejects the text at the first part that breaks the rules; compose() goes the other way, writing
 * parts and recording the same ranges without checking characters again. resolve() joins the two,
 * mixing the parsed reference's parts with those of this URL. Parts are views, so the strings
 * behind them must outlive the compose() call. Accessors split the raw text before decoding it, so
 * an escaped delimiter stays data.
 */
#include "Platform/Foundation/URL.h"

#include "Platform/Foundation/StringUtils.h"
#include "Platform/Foundation/URLHost.h"

#include <array>
#include <cstdint>
#include <limits>

namespace platform {

namespace {

// Parts are kept as 32-bit offsets into the text.
constexpr std::size_t kMaxLength = std::numeric_limits<std::uint32_t>::max();

constexpr bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for a character that is no hex digit, which callers test with ">= 0" before combining
// two digits into a byte.
int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr bool isUnreserved(char c) {
    return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Character classes, one bit each, so a component is checked with one table load per byte.
enum CharClass : std::uint8_t {
    kUnreserved = 1 << 0,
    kSubDelim = 1 << 1,
    kColon = 1 << 2,
    kAt = 1 << 3,
    kSlash = 1 << 4,
    kQuestion = 1 << 5,
    kHash = 1 << 6,
};

// The masks build on one another, so a bit added here widens the user information, path and query
// sets too. The colon is left out because in a host without brackets it introduces the port.
constexpr std::uint8_t kHostChars = kUnreserved | kSubDelim;
constexpr std::uint8_t kUserInfoChars = kHostChars | kColon;
constexpr std::uint8_t kPathChars = kHostChars | kColon | kAt | kSlash;
constexpr std::uint8_t kQueryChars = kPathChars | kQuestion;

// Built at compile time. "%" and the bytes from 0x80 up get no class, so a raw non-ASCII byte is
// rejected wherever a component is checked, and "%" passes only as part of an escape.
constexpr std::array<std::uint8_t, 256> kCharClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        if (isUnreserved(static_cast<char>(c))) classes[c] |= kUnreserved;
    }
    for (char c : std::string_view("!$&'()*+,;="))
        classes[static_cast<unsigned char>(c)] |= kSubDelim;
    classes[':'] |= kColon;
    classes['@'] |= kAt;
    classes['/'] |= kSlash;
    classes['?'] |= kQuestion;
    classes['#'] |= kHash;
    return classes;
}();

// The cast matters where char is signed: a byte such as 0xC3 would otherwise become a negative
// index.
bool hasClass(char c, std::uint8_t classes) {
    return (kCharClasses[static_cast<unsigned char>(c)] & classes) != 0;
}

// The position of the first character of one of `classes`, or npos.
std::size_t findClass(std::string_view text, std::uint8_t classes) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (hasClass(text[i], classes)) return i;
    }
    return std::string_view::npos;
}

// The length of the start of `text` made of characters of `allowed` and valid %XX escapes.
std::size_t validPrefixLength(std::string_view text, std::uint8_t allowed) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (hasClass(text[i], allowed)) {
            // An escape needs two more characters, so the bound is checked before they are read.
            // In "a%4" the prefix ends at length 1, while "a%41" is taken whole.
            ++i;
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            i += 3;
        } else {
            break;
        }
    }
    return i;
}

// True when every character is of `allowed` or starts a valid %XX.
bool isValidComponent(std::string_view text, std::uint8_t allowed) {
    return validPrefixLength(text, allowed) == text.size();
}

// The valid component at the start of `text`, up to one of the `delimiters`; nullopt when a
// character before it is neither allowed nor a valid %XX. Checks and finds in one pass.
std::optional<std::string_view> componentBefore(std::string_view text, std::uint8_t allowed,
                                                std::uint8_t delimiters) {
    const auto length = validPrefixLength(text, allowed);
    // Stopping at the end of the text is fine, as is stopping at a delimiter. With "?" and "#" as
    // delimiters, "a/b?q" yields "a/b", but "a b" stops at the space and fails.
    if (length < text.size() && !hasClass(text[length], delimiters)) return std::nullopt;
    return text.substr(0, length);
}

bool isValidScheme(std::string_view scheme) {
    if (scheme.empty() || !isAlpha(scheme.front())) return false;
    for (char c : scheme) {
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

std::optional<int> parsePort(std::string_view text, bool& valid) {
    valid = true;
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (!isDigit(c)) {
            valid = false;
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // Checked after each digit, so the value never exceeds 655359 before the loop ends and a
        // long run of digits cannot overflow the int.
        if (value > 65535) {
            valid = false;
            return std::nullopt;
        }
    }
    return value;
}

std::string encodeUnreserved(std::string_view text) {
    static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                  '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (hasClass(c, kUnreserved)) {
            out += c;
        } else {
            // Made unsigned before the shift so that both halves index kHex within 0 to 15: a
            // space, 0x20, becomes "%20", and 0xC3 becomes "%C3".
            auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

// RFC 3986, 5.2.4.
std::string removeDotSegments(std::string_view input) {
    std::string output;
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.remove_prefix(3);
        } else if (input.starts_with("./")) {
            input.remove_prefix(2);
        } else if (input.starts_with("/./")) {
            input.remove_prefix(2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../") || input == "/..") {
            // Keeps the slash that ends "/../" as the start of the next segment; a final "/.."
            // becomes "/", so "/a/.." ends as "/". With nothing left in the output to remove, the
            // erase does nothing, and ".." cannot climb above the root.
            input = input.size() == 3 ? std::string_view("/") : input.substr(3);
            auto slash = output.rfind('/');
            output.erase(slash == std::string::npos ? 0 : slash);
        } else if (input == "." || input == "..") {
            input = {};
        } else {
            // The search skips a leading slash, so the segment holds at least one character and
            // the loop advances. In "//b" the first segment is "/" alone, which preserves empty
            // segments.
            auto next = input.find('/', input.front() == '/' ? 1 : 0);
            auto segment = input.substr(0, next);
            output += segment;
            input.remove_prefix(segment.size());
        }
    }
    return output;
}

// Removing dot segments can leave a path that would read back as something else: "//b" as an
// authority, "b:c" in a reference without a scheme as a scheme. "/." and "./" keep it a path.
void keepPathApartFromAuthority(std::string& path, bool hasScheme) {
    // Called when the result has no authority; after a host, a path of "//b" is unambiguous. Here
    // "//b" becomes "/.//b", and "b:c" without a scheme becomes "./b:c". A colon after the first
    // slash needs no guard, since parse() meets the slash first.
    if (path.starts_with("//")) {
        path.insert(0, "/.");
    } else if (!hasScheme && path.substr(0, path.find('/')).find(':') != std::string::npos) {
        path.insert(0, "./");
    }
}

} // namespace

// Not nested in URL::Parts: clang cannot default-construct, inside std::optional, a nested class
// with member initializers that its enclosing class holds.
struct URLAuthorityParts {
    std::string_view userInfo;
    std::string_view host;
    // Empty when the same as the host.
    std::string_view normalizedHost;
    bool hostIsLiteral = false;
    std::optional<std::uint16_t> port;
};

// Views into text owned elsewhere. An empty scheme means none, but the query and fragment are
// optional because "a?" and "a" differ: the first has an empty query that must be written back.
struct URL::Parts {
    std::string_view scheme;
    std::optional<URLAuthorityParts> authority;
    std::string_view path;
    std::optional<std::string_view> query;
    std::optional<std::string_view> fragment;
};

std::optional<URL> URL::parse(std::string_view text) {
    if (text.size() > kMaxLength) return std::nullopt;
    URL url;
    url.text_ = std::string(text);
    // Views the copy inside `url`, not the argument: offset() subtracts pointers, so each part
    // passed to it must lie in this same string. Storing offsets rather than views also keeps the
    // ranges right when the URL is copied or moved.
    const std::string_view whole = url.text_;
    auto offset = [&](std::string_view part) {
        return static_cast<std::uint32_t>(part.data() - whole.data());
    };
    std::string_view rest = whole;

    // The first delimiter decides whether there is a scheme. In "a/b:c" the slash comes first, so
    // it is a relative path; in "1a:b" the colon comes first and the invalid scheme fails the
    // whole parse.
    auto delimiter = findClass(rest, kColon | kSlash | kQuestion | kHash);
    if (delimiter != std::string_view::npos && rest[delimiter] == ':') {
        if (!isValidScheme(rest.substr(0, delimiter))) return std::nullopt;
        url.schemeEnd_ = static_cast<std::uint32_t>(delimiter);
        rest.remove_prefix(delimiter + 1);
    }

    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        auto end = findClass(rest, kSlash | kQuestion | kHash);
        auto authority = rest.substr(0, end);
        rest.remove_prefix(authority.size());
        url.hasAuthority_ = true;

        // Splits at the first "@". A second one would fall into the host, whose character set does
        // not include it, so "u@v@h" is rejected.
        auto at = authority.find('@');
        if (at != std::string_view::npos) {
            if (!isValidComponent(authority.substr(0, at), kUserInfoChars)) return std::nullopt;
            authority.remove_prefix(at + 1);
        }

        std::string_view hostPort = authority;
        std::string_view host;
        std::string_view portText;
        // Brackets are handled first because an IPv6 address holds colons of its own. After the
        // closing bracket, nothing or a colon and port may follow.
        if (hostPort.starts_with('[')) {
            auto close = hostPort.find(']');
            if (close == std::string_view::npos) return std::nullopt;
            host = hostPort.substr(1, close - 1);
            if (host.empty() || !isValidComponent(host, kUserInfoChars)) return std::nullopt;
            url.hostIsLiteral_ = true;
            auto after = hostPort.substr(close + 1);
            if (!after.empty()) {
                if (after.front() != ':') return std::nullopt;
                portText = after.substr(1);
            }
        } else {
            // Splits at the last colon, and any earlier one stays in the host and fails its check:
            // "a:b:80" gives the host "a:b" and is rejected.
            auto colon = hostPort.rfind(':');
            host = hostPort.substr(0, colon);
            if (colon != std::string_view::npos) portText = hostPort.substr(colon + 1);
            if (!isValidComponent(host, kHostChars)) return std::nullopt;
        }
        // For a literal the range excludes the brackets, which parts() and compose() account for
        // through hostIsLiteral_.
        url.hostBegin_ = offset(host);
        url.hostEnd_ = url.hostBegin_ + static_cast<std::uint32_t>(host.size());
        bool portValid = true;
        if (auto port = parsePort(portText, portValid))
            url.port_ = static_cast<std::uint16_t>(*port);
        if (!portValid) return std::nullopt;
        // The cheap test comes first to spare most hosts a copy. normalizedHost_ stays empty when
        // normalizing changes nothing, and normalizedHost() then falls back to host().
        if (!URLHost::isNormalizedName(host, url.hostIsLiteral_)) {
            auto normalized = URLHost::normalize(host, url.hostIsLiteral_);
            if (!normalized) return std::nullopt;
            if (*normalized != host) url.normalizedHost_ = std::move(*normalized);
        }
    }

    const auto path = componentBefore(rest, kPathChars, kQuestion | kHash);
    if (!path) return std::nullopt;
    url.pathBegin_ = offset(rest);
    url.pathEnd_ = url.pathBegin_ + static_cast<std::uint32_t>(path->size());
    url.queryEnd_ = url.pathEnd_;
    rest.remove_prefix(path->size());

    if (rest.starts_with('?')) {
        const auto query = componentBefore(rest.substr(1), kQueryChars, kHash);
        if (!query) return std::nullopt;
        url.hasQuery_ = true;
        url.queryEnd_ = offset(*query) + static_cast<std::uint32_t>(query->size());
        rest.remove_prefix(query->size() + 1);
    }
    if (rest.starts_with('#')) {
        // The fragment takes the same characters as the query, and as "#" is not among them, a
        // second "#" makes the text invalid.
        if (!isValidComponent(rest.substr(1), kQueryChars)) return std::nullopt;
        url.hasFragment_ = true;
    }
    return url;
}

URL URL::fileURL(const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code does not throw for a file system error; the path is then
    // used as given.
    auto absolute = std::filesystem::absolute(path, error);
    if (error) absolute = path;
    std::string encoded;
    std::string generic = absolute.generic_string();
    std::string_view rest = generic;
    while (!rest.empty()) {
        auto slash = rest.find('/');
        // Slashes are copied and the text between them encoded, so a "?", "#" or "%" in a file
        // name cannot be read as URL syntax: "/tmp/a b#1" becomes "/tmp/a%20b%231".
        encoded += encodeUnreserved(rest.substr(0, slash));
        if (slash == std::string_view::npos) break;
        encoded += '/';
        rest.remove_prefix(slash + 1);
    }
    Parts parts;
    parts.scheme = "file";
    parts.authority.emplace();
    parts.path = encoded;
    // No path a file system holds comes near the length a URL can index.
    return compose(parts).value();
}

std::string_view URL::query() const {
    return hasQuery_ ? slice(pathEnd_ + 1, queryEnd_) : std::string_view();
}

std::string_view URL::fragment() const {
    return hasFragment_ ? std::string_view(text_).substr(queryEnd_ + 1) : std::string_view();
}

std::string URL::path() const {
    std::string_view raw = percentEncodedPath();
    // Trimmed before decoding, so a path ending in an escaped slash, "%2F", keeps it. One slash is
    // removed at most.
    if (raw.size() > 1 && raw.back() == '/') raw.remove_suffix(1);
    return percentDecode(raw);
}

std::vector<std::pair<std::string, std::string>> URL::queryItems() const {
    std::vector<std::pair<std::string, std::string>> items;
    std::string_view rest = query();
    while (!rest.empty()) {
        auto amp = rest.find('&');
        auto piece = rest.substr(0, amp);
        // Steps past the "&", or to the end after the last piece. "a=1&&b" gives ("a", "1") and
        // ("b", ""): empty pieces are skipped, and a name without "=" gets an empty value.
        rest.remove_prefix(amp == std::string_view::npos ? rest.size() : amp + 1);
        if (piece.empty()) continue;
        auto equals = piece.find('=');
        if (equals == std::string_view::npos) {
            items.emplace_back(percentDecode(piece), std::string());
        } else {
            items.emplace_back(percentDecode(piece.substr(0, equals)),
                               percentDecode(piece.substr(equals + 1)));
        }
    }
    return items;
}

std::vector<std::string> URL::pathComponents() const {
    std::vector<std::string> components;
    std::string_view rest = percentEncodedPath();
    // The root is added separately because the loop sees the leading slash as an empty segment and
    // drops it. "/a//b/" gives "/", "a" and "b".
    if (rest.starts_with('/')) components.emplace_back("/");
    while (!rest.empty()) {
        auto slash = rest.find('/');
        auto segment = rest.substr(0, slash);
        if (!segment.empty()) components.push_back(percentDecode(segment));
        rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
    }
    return components;
}

std::string URL::lastPathComponent() const {
    auto components = pathComponents();
    return components.empty() ? std::string() : components.back();
}

// The views in `target` point into `reference`, this URL and the local `path`, all of which live
// until compose() has copied them.
std::optional<URL> URL::resolve(std::string_view relative) const {
    auto reference = parse(relative);
    if (!reference) return std::nullopt;
    Parts target = reference->parts();
    std::string path;
    // A reference with its own scheme or authority keeps its path and query; "//other/x" borrows
    // the scheme alone.
    if (!target.scheme.empty() || target.authority) {
        if (target.scheme.empty()) target.scheme = scheme();
        path = removeDotSegments(target.path);
    } else {
        const Parts base = parts();
        target.scheme = base.scheme;
        target.authority = base.authority;
        // An empty path means the same document: the base path is kept as it is, and its query
        // only when the reference has none, so "?" replaces it with an empty one. The base's
        // fragment is not inherited in any branch.
        if (target.path.empty()) {
            path = base.path;
            if (!target.query) target.query = base.query;
        } else if (target.path.front() == '/') {
            path = removeDotSegments(target.path);
        } else {
            std::string merged;
            // The base path is cut after its last slash before the reference is appended: "/a/b/c"
            // and "../d" merge to "/a/b/../d", which reduces to "/a/d". An empty path after a host
            // counts as "/", or the host and "d" would run together.
            if (base.authority && base.path.empty()) {
                merged = "/";
            } else {
                auto slash = base.path.rfind('/');
                if (slash != std::string_view::npos) merged = base.path.substr(0, slash + 1);
            }
            merged += target.path;
            path = removeDotSegments(merged);
        }
    }
    if (!target.authority) keepPathApartFromAuthority(path, !target.scheme.empty());
    target.path = path;
    return compose(target);
}

bool URL::isFileURL() const {
    // The scheme is stored as written, so "FILE:" has to be lowered before comparing.
    return lowercaseString(scheme()) == "file";
}

// Expects parts that are already valid and encoded. The normalized host is carried over, not
// worked out again, so it must belong to the given host.
std::optional<URL> URL::compose(const Parts& parts) {
    URL url;
    std::string& text = url.text_;
    auto here = [&] { return static_cast<std::uint32_t>(text.size()); };
    text += parts.scheme;
    url.schemeEnd_ = here();
    if (!parts.scheme.empty()) text += ':';
    if (const auto& authority = parts.authority) {
        url.hasAuthority_ = true;
        text += "//";
        if (!authority->userInfo.empty()) {
            text += authority->userInfo;
            text += '@';
        }
        if (authority->hostIsLiteral) text += '[';
        url.hostBegin_ = here();
        text += authority->host;
        url.hostEnd_ = here();
        if (authority->hostIsLiteral) text += ']';
        url.hostIsLiteral_ = authority->hostIsLiteral;
        url.normalizedHost_ = authority->normalizedHost;
        url.port_ = authority->port;
        if (authority->port) text += ":" + std::to_string(*authority->port);
    }
    url.pathBegin_ = here();
    text += parts.path;
    url.pathEnd_ = here();
    if (parts.query) {
        url.hasQuery_ = true;
        text += '?';
        text += *parts.query;
    }
    url.queryEnd_ = here();
    if (parts.fragment) {
        url.hasFragment_ = true;
        text += '#';
        text += *parts.fragment;
    }
    // The offsets above may have been cut to 32 bits by now, but such a URL is discarded here
    // before anyone can use them.
    if (text.size() > kMaxLength) return std::nullopt;
    return url;
}

URL::Parts URL::parts() const {
    Parts parts;
    parts.scheme = scheme();
    if (hasAuthority_) {
        auto& authority = parts.authority.emplace();
        // The user information runs from after "//" to the "@" before the host (or its "[").
        const std::uint32_t authorityBegin = schemeEnd_ == 0 ? 2 : schemeEnd_ + 3;
        const std::uint32_t hostStart = hostBegin_ - (hostIsLiteral_ ? 1 : 0);
        if (hostStart > authorityBegin) authority.userInfo = slice(authorityBegin, hostStart - 1);
        authority.host = host();
        authority.normalizedHost = normalizedHost_;
        authority.hostIsLiteral = hostIsLiteral_;
        authority.port = port_;
    }
    parts.path = percentEncodedPath();
    if (hasQuery_) parts.query = query();
    if (hasFragment_) parts.fragment = fragment();
    return parts;
}

std::string URL::percentEncodePathSegment(std::string_view text) {
    return encodeUnreserved(text);
}

std::string URL::percentEncodeQueryValue(std::string_view text) {
    return encodeUnreserved(text);
}

std::string URL::percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            // Decodes once, left to right: the result is not scanned again, so "%2541" gives "%41"
            // and not "A".
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    if (!isValidUTF8(out)) return std::string(text);
    return out;
}

} // namespace platform
