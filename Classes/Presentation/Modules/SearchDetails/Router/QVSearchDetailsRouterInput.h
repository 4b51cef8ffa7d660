#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouterInput.h"

// The show-all screen opens only the shared destinations.
class QVSearchDetailsRouterInput : public virtual QVBaseRouterInput {};
