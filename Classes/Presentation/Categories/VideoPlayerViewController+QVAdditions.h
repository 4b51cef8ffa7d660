#pragma once

#include "Platform/Foundation/URL.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class VideoPlayerViewController;
}

// Making the video player from a video's web link instead of its identifier.
namespace QVAdditions {

// A player for the link's video; a link without one gives a player without an identifier.
std::shared_ptr<platform::VideoPlayerViewController> initWithVideoURL(const platform::URL& url);
// The run of letters, digits, "_" and "-" right after the first of v/, V/, be/, ?v=, &v= or
// embed/ in the link; none without such a run.
std::optional<std::string> identifierWithURL(const platform::URL& url);

} // namespace QVAdditions
