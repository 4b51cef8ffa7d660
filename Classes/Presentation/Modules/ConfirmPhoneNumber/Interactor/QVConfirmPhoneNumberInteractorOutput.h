/*
 * Results of the confirm and resend requests: each has a success call without data and a failure
 * call carrying the error.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

class QVConfirmPhoneNumberInteractorOutput {
public:
    virtual ~QVConfirmPhoneNumberInteractorOutput() = default;

    virtual void didConfirmPhoneNumber() = 0;
    virtual void didFailToConfirmPhoneNumberWithError(const QVError& error) = 0;
    virtual void didResendConfirmationCode() = 0;
    virtual void didFailToResendConfirmationCodeWithError(const QVError& error) = 0;
};
