#pragma once

#include "Platform/Foundation/OptionalURL.h"

#include <optional>

// True when the link plays as a YouTube video: a non-empty URL that the video-link validator
// passes, so that a play button is shown only for a link that then plays.
bool QVIsYouTubeVideoURL(const platform::OptionalURL& videoURL);
