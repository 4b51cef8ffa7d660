#pragma once

#include "Platform/UI/ViewController.h"

#include <optional>
#include <string>

namespace platform {

// Stands in for the video player of the public video site: a screen made for one video
// identifier (or none), which it shows as text. It plays nothing and fetches nothing.
class VideoPlayerViewController : public ViewController {
public:
    VideoPlayerViewController() = default;
    explicit VideoPlayerViewController(std::optional<std::string> videoIdentifier)
        : videoIdentifier_(std::move(videoIdentifier)) {}

    const std::optional<std::string>& videoIdentifier() const { return videoIdentifier_; }

protected:
    void loadView() override;

private:
    std::optional<std::string> videoIdentifier_;
};

} // namespace platform
