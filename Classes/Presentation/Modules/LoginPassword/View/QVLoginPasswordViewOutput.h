/*
 * Events the password page reports. The ready event comes first, once the views exist; passwords
 * are passed as plain text.
 */
#pragma once

#include <string>

class QVLoginPasswordViewOutput {
public:
    virtual ~QVLoginPasswordViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didChangeTextInPasswordTextFieldToText(const std::string& text) = 0;
    virtual void didPressLoginButtonWithPassword(const std::string& password) = 0;
    virtual void didPressForgotPasswordButton() = 0;
    virtual void didPressResetPasswordButton() = 0;
};
