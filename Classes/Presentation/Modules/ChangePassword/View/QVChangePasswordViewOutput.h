/*
 * Reports what happens on the change-password screen: readiness, cancelling, the change request,
 * and the old and new password texts.
 */
#pragma once

#include <string>

class QVChangePasswordViewOutput {
public:
    virtual ~QVChangePasswordViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerCancelEvent() = 0;
    virtual void didTriggerChangePasswordEvent() = 0;
    virtual void didRequestOldPassword(const std::string& password) = 0;
    virtual void didRequestNewPassword(const std::string& password) = 0;
};
