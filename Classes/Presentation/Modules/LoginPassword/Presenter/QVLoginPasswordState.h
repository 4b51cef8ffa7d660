/*
 * Keeps the login page's password validity flag, false until set.
 */
#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

class QVLoginPasswordState final : public QVBaseState {
public:
    bool isPasswordValid = false;
};
