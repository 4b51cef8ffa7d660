#pragma once

class QVPushNotificationsPopup;

// Hears which way the member answered the push prompt; the prompt hides itself either way.
class QVPushNotificationsPopupDelegate {
public:
    virtual ~QVPushNotificationsPopupDelegate() = default;

    virtual void pushNotificationsPopupDidCancel([[maybe_unused]] QVPushNotificationsPopup& popup) {
    }
    virtual void
    pushNotificationsPopupDidRequestPermissions([[maybe_unused]] QVPushNotificationsPopup& popup) {}
};
