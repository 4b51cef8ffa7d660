#pragma once

#include "Platform/Foundation/OptionalURL.h"

#include <optional>

// True when the link plays as a YouTube video: a non-empty URL whose host contains "youtube" or
// the short-link domain "youtu.be" (case-sensitive).
bool QVIsYouTubeVideoURL(const platform::OptionalURL& videoURL);
