#pragma once

#include "Platform/Foundation/URL.h"

// Plays a video of the public video site full screen.
class QVVideoPlayerInput {
public:
    virtual ~QVVideoPlayerInput() = default;

    virtual void showYoutubeVideoPlayerWithURL(const platform::URL& url) = 0;
};
