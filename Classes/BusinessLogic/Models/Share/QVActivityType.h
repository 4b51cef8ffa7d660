#pragma once

#include "Platform/UI/ActivityType.h"

#include <string_view>

// The share channels that the share sheet names to an item provider. Any other activity (a notes
// or reminders extension) has a name of its own.
inline constexpr std::string_view kQVActivityTypePostToFacebook =
    platform::UIActivityTypePostToFacebook;
inline constexpr std::string_view kQVActivityTypePostToTwitter =
    platform::UIActivityTypePostToTwitter;
inline constexpr std::string_view kQVActivityTypeMessage = platform::UIActivityTypeMessage;
inline constexpr std::string_view kQVActivityTypeMail = platform::UIActivityTypeMail;
