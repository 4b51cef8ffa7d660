#pragma once

#include "Platform/Foundation/URL.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class VideoPlayerViewController;
}

namespace QVAdditions {

// The identifier of the video a link of the public video site plays (watch, short, embed and
// shorts forms); nullopt when the link names none.
std::optional<std::string> videoIdentifierFromURL(const platform::URL& videoURL);
// The full-screen player for the video of the link.
std::shared_ptr<platform::VideoPlayerViewController>
videoPlayerViewControllerWithVideoURL(const platform::URL& videoURL);

} // namespace QVAdditions
