#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouter.h"

// The type chooser's router: the wizard's step navigation, and closing in the profile editor.
class QVInvestorTypeRouter final : public QVSignUpBaseRouter {};
