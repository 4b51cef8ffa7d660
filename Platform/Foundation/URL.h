#pragma once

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

    const std::string& scheme() const { return scheme_; }
    // As written, without the brackets of an IP literal; empty when there is no authority.
    const std::string& host() const { return host_; }
    // The host as a connection reaches it (URLHost): decisions on the host compare this one.
    const std::string& normalizedHost() const { return normalizedHost_; }
    std::optional<int> port() const { return port_; }
    // Percent-decoded, and like the platform's without a trailing slash (except the root "/").
    std::string path() const;
    const std::string& percentEncodedPath() const { return path_; }
    const std::string& query() const { return query_; }
    const std::string& fragment() const { return fragment_; }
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
    URL() = default;
    void recompose();
    void keepPathApartFromAuthority();

    std::string text_;
    std::string scheme_;
    bool hasAuthority_ = false;
    std::string userInfo_;
    std::string host_;
    std::string normalizedHost_;
    bool hostIsLiteral_ = false;
    std::optional<int> port_;
    std::string path_;
    bool hasQuery_ = false;
    std::string query_;
    bool hasFragment_ = false;
    std::string fragment_;
};

} // namespace platform
