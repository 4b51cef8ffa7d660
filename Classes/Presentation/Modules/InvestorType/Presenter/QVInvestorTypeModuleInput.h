#pragma once

#include "Classes/Presentation/Modules/SignUpBase/Presenter/QVSignupSkipModuleInput.h"

// The investor type chooser: a wizard step on its own, or the profile editor's picker once the
// editor sets itself as the module output.
class QVInvestorTypeModuleInput : public QVSignupSkipModuleInput {};
