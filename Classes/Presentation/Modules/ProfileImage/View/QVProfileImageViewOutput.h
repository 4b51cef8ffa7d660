/*
 * Receives what the user does on the profile image screen; the virtual destructor lets an
 * implementation be deleted through this interface.
 */
#pragma once

#include <string>

class QVProfileImageViewOutput {
public:
    virtual ~QVProfileImageViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didRequestSkip() = 0;
    virtual void didRequestNextStep() = 0;
    virtual void didRequestRetry() = 0;
    virtual void didRequestImageSelection() = 0;
    // The text view's whole text.
    virtual void didSetBiography(const std::string& biography) = 0;
};
