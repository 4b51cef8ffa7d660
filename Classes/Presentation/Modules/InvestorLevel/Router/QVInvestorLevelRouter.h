#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouter.h"

// The level step's router: the wizard's step navigation, and closing in the profile editor.
class QVInvestorLevelRouter final : public QVSignUpBaseRouter {};
