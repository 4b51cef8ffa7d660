#pragma once

namespace platform {

// The activities of the share sheet, by the names the platform gives them.
inline constexpr const char* UIActivityTypeMessage = "UIActivityTypeMessage";
inline constexpr const char* UIActivityTypeMail = "UIActivityTypeMail";
inline constexpr const char* UIActivityTypePostToFacebook = "UIActivityTypePostToFacebook";
inline constexpr const char* UIActivityTypePostToTwitter = "UIActivityTypePostToTwitter";
inline constexpr const char* UIActivityTypeCopyToPasteboard = "UIActivityTypeCopyToPasteboard";
inline constexpr const char* UIActivityTypeAirDrop = "UIActivityTypeAirDrop";
// An app's share extension is named by its own identifier.
inline constexpr const char* kActivityTypeNotesExtension = "com.apple.mobilenotes.SharingExtension";

} // namespace platform
