/*
 * Carries the sign-out from the setup service to the storages through the default notification
 * center.
 */
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVSignOutObserver.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Net/URLError.h"

// The reset is called unchecked, so it must not be empty: calling an empty std::function throws.
QVSignOutObserver::QVSignOutObserver(std::function<void()> reset)
    : observer_(platform::NotificationCenter::defaultCenter().addObserver(
          QVMemberDidSignOutNotification, nullptr,
          [reset = std::move(reset)](const platform::Notification&) { reset(); })) {}

void QVSignOutObserver::postSignOut() {
    platform::NotificationCenter::defaultCenter().post(QVMemberDidSignOutNotification);
}

// Uses the cancelled code, so callers can treat it like a cancelled request.
QVError QVSignOutObserver::signedOutError() {
    return platform::URLError::withCode(platform::kURLErrorCancelled,
                                        "The member signed out before the answer came.");
}
