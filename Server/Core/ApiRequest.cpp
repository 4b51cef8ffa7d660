/*
 * Reads one request's values and refuses bad parameters by throwing ApiError. The text readers
 * build on each other: requiredText() calls optionalText(), which calls text(), where the byte
 * limit and UTF-8 are checked, and integer() starts from text() too. The request and the body are
 * held by reference, so both must outlive this object. A malformed token or version is not refused
 * here but gives an empty result.
 */
#include "Server/Core/ApiRequest.h"

#include "Server/Core/ApiError.h"
#include "Server/Core/TextRules.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>

namespace server {

ApiRequest::ApiRequest(const httplib::Request& request, const RequestBody& body,
                       std::vector<std::string> pathValues, std::string origin)
    : request_(request), body_(body), pathValues_(std::move(pathValues)),
      origin_(std::move(origin)) {}

// The form body wins over a multipart field, which wins over the query; an empty form value still
// hides a query value of the same name. A part with a file name is passed over here and read by
// file().
std::optional<std::string> ApiRequest::text(const std::string& name) const {
    std::optional<std::string> value;
    if (auto field = body_.form.find(name); field != body_.form.end()) {
        value = field->second;
    } else if (auto part = body_.parts.find(name);
               part != body_.parts.end() && part->second.fileName.empty()) {
        value = part->second.content;
    } else if (auto param = request_.params.find(name); param != request_.params.end()) {
        value = param->second;
    }
    if (!value) return std::nullopt;
    if (value->size() > kMaximumTextBytes) throw ApiError::invalidParameter(name, "is too long");
    if (!TextRules::isValidUTF8(*value))
        throw ApiError::invalidParameter(name, "is not valid text");
    return value;
}

std::string ApiRequest::requiredText(const std::string& name, size_t maximumCharacters) const {
    auto value = optionalText(name, maximumCharacters);
    if (!value) throw ApiError::invalidParameter(name, "is required");
    return *value;
}

std::optional<std::string> ApiRequest::optionalText(const std::string& name,
                                                    size_t maximumCharacters) const {
    auto value = text(name);
    if (!value) return std::nullopt;
    std::string trimmed = TextRules::trimmed(*value);
    if (trimmed.empty()) return std::nullopt;
    // Counted after trimming, so blanks at the ends do not use up the limit.
    if (TextRules::characterCount(trimmed) > maximumCharacters)
        throw ApiError::invalidParameter(name, "is too long");
    return trimmed;
}

int64_t ApiRequest::integer(const std::string& name, int64_t fallback) const {
    auto value = text(name);
    if (!value || value->empty()) return fallback;
    int64_t number = 0;
    // from_chars takes no leading space or plus sign, and the end check catches trailing text: -5
    // passes, while 12a and a number beyond 64 bits are refused.
    auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    if (error != std::errc() || end != value->data() + value->size())
        throw ApiError::invalidParameter(name, "must be a whole number");
    return number;
}

std::optional<UploadedFile> ApiRequest::file(const std::string& name) const {
    auto part = body_.parts.find(name);
    if (part == body_.parts.end() || part->second.fileName.empty()) return std::nullopt;
    // The content is handed over as a pointer into the body, so the result must not be used after
    // the body is gone.
    return UploadedFile{part->second.fileName, part->second.contentType, &part->second.content};
}

std::optional<std::string> ApiRequest::sessionToken() const {
    return tokenOf(header("Authorization"));
}

std::optional<std::string> ApiRequest::tokenOf(const std::string& authorization) {
    static constexpr std::string_view kScheme = "Token ";
    if (!authorization.starts_with(kScheme)) return std::nullopt;
    std::string token = authorization.substr(kScheme.size());
    if (token.empty() || token.size() > 200) return std::nullopt;
    return token;
}

std::string ApiRequest::clientVersion() const {
    std::string agent = header("QV-UserAgent");
    static constexpr std::string_view kMarker = " Quovana ";
    // The last marker counts. 3.1.0 after it is returned as is, while 3.1 (4) gives an empty
    // string because of its space and brackets.
    auto marker = agent.rfind(kMarker);
    if (marker == std::string::npos) return {};
    std::string version = agent.substr(marker + kMarker.size());
    bool wellFormed = !version.empty() && version.size() <= 20 &&
                      std::all_of(version.begin(), version.end(), [](char c) {
                          return (c >= '0' && c <= '9') || c == '.' || (c >= 'a' && c <= 'z') ||
                                 (c >= 'A' && c <= 'Z') || c == '-';
                      });
    return wellFormed ? version : std::string();
}

std::string ApiRequest::header(const std::string& name) const {
    return request_.get_header_value(name);
}

const std::string& ApiRequest::remoteAddress() const {
    return request_.remote_addr;
}

} // namespace server
