#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouter.h"

// The name step's router: the wizard's step navigation and nothing more.
class QVSignUpRouter final : public QVSignUpBaseRouter {};
