#pragma once

#include "Platform/UI/ViewController.h"

#include <optional>
#include <string>

namespace platform {

// The player of the public video site, full screen, for one video identifier. Headless, it
// records the identifier; a device streams and plays the video.
class VideoPlayerViewController : public ViewController {
public:
    explicit VideoPlayerViewController(std::optional<std::string> videoIdentifier)
        : videoIdentifier_(std::move(videoIdentifier)) {}

    const std::optional<std::string>& videoIdentifier() const { return videoIdentifier_; }

private:
    std::optional<std::string> videoIdentifier_;
};

} // namespace platform
