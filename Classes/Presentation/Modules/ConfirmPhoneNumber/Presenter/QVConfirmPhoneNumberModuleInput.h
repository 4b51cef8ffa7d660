#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <string>

// The confirm screen, opened by the attach screen once a code went to the number.
class QVConfirmPhoneNumberModuleInput : public platform::ModuleInput {
public:
    // Before the screen is ready: the number in E.164 form and its region code (such as "GB").
    virtual void configureModuleWithPhoneNumberCountryCode(const std::string& phoneNumber,
                                                           const std::string& countryCode) = 0;
};
