/*
 * Events from the confirm screen: view ready, Done with the typed code, and resend.
 */
#pragma once

#include <string>

class QVConfirmPhoneNumberViewOutput {
public:
    virtual ~QVConfirmPhoneNumberViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerDoneEventWithCode(const std::string& code) = 0;
    virtual void didTriggerResend() = 0;
};
