/*
 * Names the sign-up routing calls for the interests screen, adding none.
 */
#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouterInput.h"

class QVManageInterestsRouterInput : public virtual QVSignUpBaseRouterInput {};
