/*
 * Checks a video link by its parsed scheme and host instead of by the inherited pattern match; the
 * pattern is used only in the error's text.
 */
#include "Classes/BusinessLogic/Services/Validators/QVYoutubeVideoLinkValidator.h"

#include "Platform/Foundation/StringUtils.h"
#include "Platform/Foundation/URL.h"

#include <algorithm>
#include <string>

std::optional<QVError>
QVYoutubeVideoLinkValidator::validateText(const std::optional<std::string>& text) const {
    if (!text || text->empty()) return std::nullopt;
    const auto url = platform::URL::parse(*text);
    if (!url) return mismatchError();
    const std::string scheme = platform::lowercasedASCII(url->scheme());
    if (scheme != "https" && scheme != "http") return mismatchError();
    // Letter case is removed before the exact comparison, so "YouTu.be" passes, while a subdomain
    // that is not in kHosts is refused.
    const std::string host = platform::lowercasedASCII(url->host());
    const bool known = std::any_of(std::begin(kHosts), std::end(kHosts),
                                   [&](const char* candidate) { return host == candidate; });
    // The error is wrapped in an optional so that both branches of the conditional have a common
    // type.
    return known ? std::nullopt : std::optional<QVError>(mismatchError());
}
