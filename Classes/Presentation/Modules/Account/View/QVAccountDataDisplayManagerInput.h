/*
 * Lets the row factory report taps and ask for a formatted number without knowing the class that
 * answers.
 */
#pragma once

#include <optional>
#include <string>

// The rows' events, as the data display manager hears them from the row factory.
class QVAccountDataDisplayManagerInput {
public:
    virtual ~QVAccountDataDisplayManagerInput() = default;

    virtual void didRequestFirmWithUniqueID(const std::optional<std::string>& uniqueID) = 0;
    // The events without arguments share one signature, which lets the row factory take them as
    // member pointers; adding a parameter to one would break that.
    virtual void didSelectEditProfile() = 0;
    virtual void didSelectManageInterests() = 0;
    virtual void didSelectPreferences() = 0;
    virtual void didSelectChangePassword() = 0;
    virtual void didSelectAttachPhoneNumber() = 0;
    virtual void didSelectChangePhoneNumber() = 0;
    virtual void didSelectAbout() = 0;
    virtual void didSelectTermsOfService() = 0;
    virtual void didSelectPrivacyPolicy() = 0;
    virtual void didSelectFeedback() = 0;
    virtual void didSelectLogout() = 0;
    // Answered at once, while the rows are being built.
    virtual std::optional<std::string> formattedPhoneNumber(const std::string& number) = 0;
};
