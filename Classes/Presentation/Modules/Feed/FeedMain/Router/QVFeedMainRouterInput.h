#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouterInput.h"

// The feed's own destinations besides the shared ones.
class QVFeedMainRouterInput : public virtual QVBaseRouterInput {
public:
    virtual void showSearch() = 0;
};
