/*
 * Finds the video identifier inside a link and makes a player that gets both the identifier and
 * the whole link.
 */
#include "Classes/Presentation/Categories/VideoPlayerViewController+QVAdditions.h"

#include "Platform/Foundation/RegularExpression.h"
#include "Platform/SDK/VideoPlayerViewController.h"

namespace QVAdditions {

std::shared_ptr<platform::VideoPlayerViewController> initWithVideoURL(const platform::URL& url) {
    auto player = std::make_shared<platform::VideoPlayerViewController>(identifierWithURL(url));
    player->setVideoURL(url);
    return player;
}

std::optional<std::string> identifierWithURL(const platform::URL& url) {
    // The prefixes are lookbehinds, so they take no part in the matched text: "be/abc-12?t=5"
    // gives "abc-12", stopping at the "?". The expression is built once, on the first call.
    static const auto expression = platform::RegularExpression::create(
        R"(((?<=(v|V)/)|(?<=be/)|(?<=(\?|\&)v=)|(?<=embed/))([\w-]++))",
        platform::RegularExpressionOptions::CaseInsensitive);
    if (!expression) return std::nullopt;
    auto match = expression->firstMatch(url.absoluteString());
    if (!match) return std::nullopt;
    return match->text();
}

} // namespace QVAdditions
