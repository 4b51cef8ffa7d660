#pragma once

#include <string_view>

// The share channels that the share sheet names to an item provider. Any other activity (a notes
// or reminders extension) has a name of its own.
inline constexpr std::string_view kQVActivityTypePostToFacebook = "PostToFacebook";
inline constexpr std::string_view kQVActivityTypePostToTwitter = "PostToTwitter";
inline constexpr std::string_view kQVActivityTypeMessage = "Message";
inline constexpr std::string_view kQVActivityTypeMail = "Mail";
