#pragma once

#include "Classes/Presentation/Modules/ManageInterests/Router/QVManageInterestsRouterInput.h"
#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouter.h"

// Leaves the interests screen: the wizard's next step or its end, or back from the account's ways.
class QVManageInterestsRouter final : public QVSignUpBaseRouter,
                                      public QVManageInterestsRouterInput {};
