/*
 * Lists the two ways out of the phone number screen, so the presenter can ask for either without
 * knowing the transitions.
 */
#pragma once

#include <string>

class QVAttachPhoneNumberRouterInput {
public:
    virtual ~QVAttachPhoneNumberRouterInput() = default;

    virtual void
    openConfirmPhoneNumberModuleWithNumberCountryCode(const std::string& e164Number,
                                                      const std::string& regionCode) = 0;
    virtual void closeModule() = 0;
};
