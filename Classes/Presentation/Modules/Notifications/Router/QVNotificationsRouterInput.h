#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouterInput.h"

// The notifications tab opens only the shared destinations.
class QVNotificationsRouterInput : public virtual QVBaseRouterInput {};
