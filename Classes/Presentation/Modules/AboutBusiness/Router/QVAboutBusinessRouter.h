#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouter.h"

// The about-your-business step's router: the wizard's step navigation and nothing more.
class QVAboutBusinessRouter final : public QVSignUpBaseRouter {};
