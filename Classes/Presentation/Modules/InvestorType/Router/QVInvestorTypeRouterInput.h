#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouterInput.h"

// The chooser closes, opens the next wizard step or ends the wizard.
using QVInvestorTypeRouterInput = QVSignUpBaseRouterInput;
