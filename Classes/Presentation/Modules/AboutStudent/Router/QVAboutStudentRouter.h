#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouter.h"

// The about-your-school step's router: the wizard's step navigation and nothing more.
class QVAboutStudentRouter final : public QVSignUpBaseRouter {};
