#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A URL reference (RFC 3986) as text and its parts. Parsing is strict: only the characters the
// RFC allows, well-formed %-escapes and a numeric port below 65536; a reference without a scheme
// (a relative path, or the empty string) is a valid value, as on the platform.
class URL {
public:
    static std::optional<URL> parse(std::string_view text);
    // "file://" and the absolute form of the path, each segment percent-encoded.
    static URL fileURL(const std::filesystem::path& path);

    // Views into absoluteString(), valid while this URL lives unchanged.
    std::string_view scheme() const { return slice(0, schemeEnd_); }
    // As written, without the brackets of an IP literal; empty when there is no authority.
    std::string_view host() const { return slice(hostBegin_, hostEnd_); }
    // The host as a connection reaches it (URLHost): decisions on the host compare this one.
    std::string_view normalizedHost() const {
        return normalizedHost_.empty() ? host() : std::string_view(normalizedHost_);
    }
    std::optional<int> port() const { return port_; }
    // Percent-decoded, and like the platform's without a trailing slash (except the root "/").
    std::string path() const;
    std::string_view percentEncodedPath() const { return slice(pathBegin_, pathEnd_); }
    std::string_view query() const;
    std::string_view fragment() const;
    const std::string& absoluteString() const { return text_; }

    // Pairs split at "&" and the first "="; names and values decoded, "+" left as it is.
    std::vector<std::pair<std::string, std::string>> queryItems() const;
    // Decoded segments; an absolute path starts with "/", as on the platform. Empty segments drop.
    std::vector<std::string> pathComponents() const;
    std::string lastPathComponent() const;
    // The reference resolved against this URL as its base; nullopt when it is malformed.
    std::optional<URL> resolve(std::string_view relative) const;
    bool isFileURL() const;

    bool operator==(const URL& other) const { return text_ == other.text_; }

    // Every byte but the unreserved characters becomes %XX (upper case), "/" included.
    static std::string percentEncodePathSegment(std::string_view text);
    // The same set, so "&", "=", "+" and "?" are safe inside a form or query value.
    static std::string percentEncodeQueryValue(std::string_view text);
    // Decodes valid %XX escapes and leaves other "%" as they are. When the decoded bytes are not
    // valid UTF-8 the text is returned unchanged, so no caller ever holds broken UTF-8.
    static std::string percentDecode(std::string_view text);

private:
    struct Parts;

    URL() = default;
    // Writes the parts as text; nullopt when it would be too long to index.
    static std::optional<URL> compose(const Parts& parts);
    Parts parts() const;
    std::string_view slice(std::uint32_t begin, std::uint32_t end) const {
        return std::string_view(text_).substr(begin, end - begin);
    }

    // The text is kept once, as written; each part is a range of it, found when parsing, so a
    // URL is small, copies cheaply and never changes behind a const method.
    std::string text_;
    // Only when it differs from host(): most hosts are already in normalized form.
    std::string normalizedHost_;
    std::uint32_t schemeEnd_ = 0;
    std::uint32_t hostBegin_ = 0;
    std::uint32_t hostEnd_ = 0;
    std::uint32_t pathBegin_ = 0;
    std::uint32_t pathEnd_ = 0;
    // The query is [pathEnd_ + 1, queryEnd_); the fragment starts after queryEnd_.
    std::uint32_t queryEnd_ = 0;
    std::optional<std::uint16_t> port_;
    bool hasAuthority_ = false;
    bool hostIsLiteral_ = false;
    bool hasQuery_ = false;
    bool hasFragment_ = false;
};

} // namespace platform
