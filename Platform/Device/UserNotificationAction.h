#pragma once

#include <string>

namespace platform {

// A button of a notification: what it is called, whether it opens the application or runs in the
// background, and whether the device must be unlocked first.
struct UserNotificationAction {
    enum class ActivationMode { Foreground, Background };

    std::string identifier;
    std::string title;
    ActivationMode activationMode = ActivationMode::Background;
    bool authenticationRequired = false;
    bool destructive = false;

    friend bool operator==(const UserNotificationAction&, const UserNotificationAction&) = default;
};

} // namespace platform
