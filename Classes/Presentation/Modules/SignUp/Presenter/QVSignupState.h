/*
 * Holds what the name step has gathered, with flags that start false so that an untouched form
 * cannot be sent.
 */
#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <string>

class QVSignupState final : public QVBaseState {
public:
    std::string email;
    std::string firstName;
    std::string lastName;
    std::string password;
    bool isFirstNameValid = false;
    bool isLastNameValid = false;
    /* Means not empty; the full validator's verdict is not kept. */
    bool isPasswordValid = false;

    bool isDataValid() const { return isFirstNameValid && isLastNameValid && isPasswordValid; }
};
