#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouterInput.h"

// The step leaves only through the wizard's navigation: the next step, or the end of the wizard.
using QVAboutBusinessRouterInput = QVSignUpBaseRouterInput;
