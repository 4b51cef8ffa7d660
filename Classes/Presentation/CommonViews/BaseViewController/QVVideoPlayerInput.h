#pragma once

#include "Platform/Foundation/URL.h"

#include <optional>
#include <string>

// Plays a video of the public video site full screen.
class QVVideoPlayerInput {
public:
    virtual ~QVVideoPlayerInput() = default;

    virtual void showYoutubeVideoPlayerWithURL(const platform::URL& url) = 0;
    // The same, with the item's title and picture for the player to show before it plays.
    virtual void showYoutubeVideoPlayerWithURLTitlePictureURL(const platform::URL& url,
                                                              const std::optional<std::string>&,
                                                              const std::optional<platform::URL>&) {
        showYoutubeVideoPlayerWithURL(url);
    }
};
