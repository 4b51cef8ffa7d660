#pragma once

#include "Server/Core/RequestBody.h"
#include "Server/Core/UploadedFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
struct Request;
}

namespace server {

// One API call as a handler reads it: the identifiers that filled the path's placeholders, the
// parameters (form body, text fields of a multipart body, or query), the file parts and the
// signed-in member. Every reader checks what it reads and throws the API's refusal.
class ApiRequest {
public:
    // Bytes of any one parameter.
    static constexpr size_t kMaximumTextBytes = 40000;
    // Characters of a text the member typed, unless the endpoint says less.
    static constexpr size_t kMaximumCharacters = 10000;

    ApiRequest(const httplib::Request& request, const RequestBody& body,
               std::vector<std::string> pathValues, std::string origin);

    // Checked identifiers, in placeholder order.
    const std::string& pathValue(size_t index) const { return pathValues_.at(index); }
    // The first value of a parameter, when present: valid UTF-8 of at most the maximum bytes.
    std::optional<std::string> text(const std::string& name) const;
    // Present and not blank, of at most `maximumCharacters`; returned trimmed.
    std::string requiredText(const std::string& name,
                             size_t maximumCharacters = kMaximumCharacters) const;
    // Trimmed; a blank value counts as absent.
    std::optional<std::string> optionalText(const std::string& name,
                                            size_t maximumCharacters = kMaximumCharacters) const;
    // Absent or empty gives `fallback`; anything but a decimal integer is refused.
    int64_t integer(const std::string& name, int64_t fallback) const;
    std::optional<UploadedFile> file(const std::string& name) const;

    // The token of "Authorization: Token <token>", when the header has that form.
    std::optional<std::string> sessionToken() const;
    // The token of an "Authorization" header's "Token <token>"; empty for any other value.
    static std::optional<std::string> tokenOf(const std::string& authorization);
    // The signed-in member of a member-only route.
    const std::string& profileID() const { return profileID_; }
    void setProfileID(std::string profileID) { profileID_ = std::move(profileID); }
    // "http://127.0.0.1:<port>", where the server's own pictures are served.
    const std::string& origin() const { return origin_; }
    // The app version from "QV-UserAgent" ("ios <system> Quovana <version>"), when well formed.
    std::string clientVersion() const;
    std::string header(const std::string& name) const;
    // The address the request came from.
    const std::string& remoteAddress() const;

private:
    const httplib::Request& request_;
    const RequestBody& body_;
    std::vector<std::string> pathValues_;
    std::string origin_;
    std::string profileID_;
};

} // namespace server
