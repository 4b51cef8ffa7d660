#include "Platform/Foundation/URL.h"

#include "Platform/Foundation/StringUtils.h"
#include "Platform/Foundation/URLHost.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

constexpr bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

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

constexpr std::uint8_t kHostChars = kUnreserved | kSubDelim;
constexpr std::uint8_t kUserInfoChars = kHostChars | kColon;
constexpr std::uint8_t kPathChars = kHostChars | kColon | kAt | kSlash;
constexpr std::uint8_t kQueryChars = kPathChars | kQuestion;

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

// True when every character is of `allowed` or starts a valid %XX.
bool isValidComponent(std::string_view text, std::uint8_t allowed) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (hasClass(c, allowed)) continue;
        if (c != '%' || i + 2 >= text.size()) return false;
        if (hexValue(text[i + 1]) < 0 || hexValue(text[i + 2]) < 0) return false;
        i += 2;
    }
    return true;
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
            input = input.size() == 3 ? std::string_view("/") : input.substr(3);
            auto slash = output.rfind('/');
            output.erase(slash == std::string::npos ? 0 : slash);
        } else if (input == "." || input == "..") {
            input = {};
        } else {
            auto next = input.find('/', input.front() == '/' ? 1 : 0);
            auto segment = input.substr(0, next);
            output += segment;
            input.remove_prefix(segment.size());
        }
    }
    return output;
}

} // namespace

std::optional<URL> URL::parse(std::string_view text) {
    URL url;
    url.text_ = std::string(text);
    std::string_view rest = text;

    auto delimiter = findClass(rest, kColon | kSlash | kQuestion | kHash);
    if (delimiter != std::string_view::npos && rest[delimiter] == ':') {
        auto scheme = rest.substr(0, delimiter);
        if (!isValidScheme(scheme)) return std::nullopt;
        url.scheme_ = std::string(scheme);
        rest.remove_prefix(delimiter + 1);
    }

    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        auto end = findClass(rest, kSlash | kQuestion | kHash);
        auto authority = rest.substr(0, end);
        rest.remove_prefix(authority.size());
        url.hasAuthority_ = true;

        auto at = authority.find('@');
        if (at != std::string_view::npos) {
            auto userInfo = authority.substr(0, at);
            if (!isValidComponent(userInfo, kUserInfoChars)) return std::nullopt;
            url.userInfo_ = std::string(userInfo);
            authority.remove_prefix(at + 1);
        }

        std::string_view hostPort = authority;
        std::string_view portText;
        if (hostPort.starts_with('[')) {
            auto close = hostPort.find(']');
            if (close == std::string_view::npos) return std::nullopt;
            auto literal = hostPort.substr(1, close - 1);
            if (literal.empty() || !isValidComponent(literal, kUserInfoChars)) return std::nullopt;
            url.host_ = std::string(literal);
            url.hostIsLiteral_ = true;
            auto after = hostPort.substr(close + 1);
            if (!after.empty()) {
                if (after.front() != ':') return std::nullopt;
                portText = after.substr(1);
            }
        } else {
            auto colon = hostPort.rfind(':');
            auto host = hostPort.substr(0, colon);
            if (colon != std::string_view::npos) portText = hostPort.substr(colon + 1);
            if (!isValidComponent(host, kHostChars)) return std::nullopt;
            url.host_ = std::string(host);
        }
        bool portValid = true;
        url.port_ = parsePort(portText, portValid);
        if (!portValid) return std::nullopt;
        auto normalized = URLHost::normalize(url.host_, url.hostIsLiteral_);
        if (!normalized) return std::nullopt;
        url.normalizedHost_ = std::move(*normalized);
    }

    auto pathEnd = findClass(rest, kQuestion | kHash);
    auto path = rest.substr(0, pathEnd);
    if (!isValidComponent(path, kPathChars)) return std::nullopt;
    url.path_ = std::string(path);
    rest.remove_prefix(path.size());

    if (rest.starts_with('?')) {
        auto end = rest.find('#');
        auto query = rest.substr(1, end == std::string_view::npos ? end : end - 1);
        if (!isValidComponent(query, kQueryChars)) return std::nullopt;
        url.hasQuery_ = true;
        url.query_ = std::string(query);
        rest.remove_prefix(query.size() + 1);
    }
    if (rest.starts_with('#')) {
        auto fragment = rest.substr(1);
        if (!isValidComponent(fragment, kQueryChars)) return std::nullopt;
        url.hasFragment_ = true;
        url.fragment_ = std::string(fragment);
    }
    return url;
}

URL URL::fileURL(const std::filesystem::path& path) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    if (error) absolute = path;
    URL url;
    url.scheme_ = "file";
    url.hasAuthority_ = true;
    std::string generic = absolute.generic_string();
    std::string_view rest = generic;
    while (!rest.empty()) {
        auto slash = rest.find('/');
        url.path_ += encodeUnreserved(rest.substr(0, slash));
        if (slash == std::string_view::npos) break;
        url.path_ += '/';
        rest.remove_prefix(slash + 1);
    }
    url.recompose();
    return url;
}

std::string URL::path() const {
    std::string_view raw = path_;
    if (raw.size() > 1 && raw.back() == '/') raw.remove_suffix(1);
    return percentDecode(raw);
}

std::vector<std::pair<std::string, std::string>> URL::queryItems() const {
    std::vector<std::pair<std::string, std::string>> items;
    std::string_view rest = query_;
    while (!rest.empty()) {
        auto amp = rest.find('&');
        auto piece = rest.substr(0, amp);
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
    std::string_view rest = path_;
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

std::optional<URL> URL::resolve(std::string_view relative) const {
    auto reference = parse(relative);
    if (!reference) return std::nullopt;
    URL target = *reference;
    if (reference->scheme_.empty()) {
        target.scheme_ = scheme_;
        if (!reference->hasAuthority_) {
            target.hasAuthority_ = hasAuthority_;
            target.userInfo_ = userInfo_;
            target.host_ = host_;
            target.normalizedHost_ = normalizedHost_;
            target.hostIsLiteral_ = hostIsLiteral_;
            target.port_ = port_;
            if (reference->path_.empty()) {
                target.path_ = path_;
                if (!reference->hasQuery_) {
                    target.hasQuery_ = hasQuery_;
                    target.query_ = query_;
                }
            } else if (reference->path_.front() == '/') {
                target.path_ = removeDotSegments(reference->path_);
            } else {
                std::string merged;
                if (hasAuthority_ && path_.empty()) {
                    merged = "/" + reference->path_;
                } else {
                    auto slash = path_.rfind('/');
                    merged =
                        (slash == std::string::npos ? std::string() : path_.substr(0, slash + 1)) +
                        reference->path_;
                }
                target.path_ = removeDotSegments(merged);
            }
        } else {
            target.path_ = removeDotSegments(reference->path_);
        }
    } else {
        target.path_ = removeDotSegments(reference->path_);
    }
    target.keepPathApartFromAuthority();
    target.recompose();
    return target;
}

// Removing dot segments can leave a path that would read back as something else: "//b" as an
// authority, "b:c" in a reference without a scheme as a scheme. "/." and "./" keep it a path.
void URL::keepPathApartFromAuthority() {
    if (hasAuthority_) return;
    if (path_.starts_with("//")) {
        path_.insert(0, "/.");
    } else if (scheme_.empty() && path_.substr(0, path_.find('/')).find(':') != std::string::npos) {
        path_.insert(0, "./");
    }
}

bool URL::isFileURL() const {
    return lowercaseString(scheme_) == "file";
}

void URL::recompose() {
    text_.clear();
    if (!scheme_.empty()) text_ += scheme_ + ":";
    if (hasAuthority_) {
        text_ += "//";
        if (!userInfo_.empty()) text_ += userInfo_ + "@";
        text_ += hostIsLiteral_ ? "[" + host_ + "]" : host_;
        if (port_) text_ += ":" + std::to_string(*port_);
    }
    text_ += path_;
    if (hasQuery_) text_ += "?" + query_;
    if (hasFragment_) text_ += "#" + fragment_;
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
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return isValidUTF8(out) ? out : std::string(text);
}

} // namespace platform
