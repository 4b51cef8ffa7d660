#include "Classes/BusinessLogic/Services/Validators/QVYoutubeVideoLinkValidator.h"

#include "Platform/Foundation/URL.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

std::string youtubeLowercased(std::string_view view) {
    std::string text(view);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::optional<QVError>
QVYoutubeVideoLinkValidator::validateText(const std::optional<std::string>& text) const {
    if (!text || text->empty()) return std::nullopt;
    const auto url = platform::URL::parse(*text);
    if (!url) return mismatchError();
    const std::string scheme = youtubeLowercased(url->scheme());
    if (scheme != "https" && scheme != "http") return mismatchError();
    const std::string host = youtubeLowercased(url->host());
    const bool known = std::any_of(std::begin(kHosts), std::end(kHosts),
                                   [&](const char* candidate) { return host == candidate; });
    return known ? std::nullopt : std::optional<QVError>(mismatchError());
}
