#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouterInput.h"

// The chooser asks only the wizard's navigation of its router: to close, or to open a step.
using QVInvestorLevelRouterInput = QVSignUpBaseRouterInput;
