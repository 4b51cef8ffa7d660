#include "Classes/Presentation/Categories/VideoPlayerViewController+QVAdditions.h"

#include "Platform/Foundation/RegularExpression.h"
#include "Platform/UI/VideoPlayerViewController.h"

namespace QVAdditions {

std::optional<std::string> videoIdentifierFromURL(const platform::URL& videoURL) {
    static const auto expression = platform::RegularExpression::create(
        R"((?:youtu\.be/|/embed/|/shorts/|/v/|[?&]v=)([A-Za-z0-9_-]{6,}))");
    auto match = expression->firstMatch(videoURL.absoluteString());
    if (!match) return std::nullopt;
    return match->groups[1].text;
}

std::shared_ptr<platform::VideoPlayerViewController>
videoPlayerViewControllerWithVideoURL(const platform::URL& videoURL) {
    return std::make_shared<platform::VideoPlayerViewController>(videoIdentifierFromURL(videoURL));
}

} // namespace QVAdditions
