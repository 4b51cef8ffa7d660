#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <string>

class QVConfirmPhoneNumberState final : public QVBaseState {
public:
    // E.164, as the code request gave it.
    std::string phoneNumber;
    // The region chosen on the attach screen.
    std::string countryCode;
};
