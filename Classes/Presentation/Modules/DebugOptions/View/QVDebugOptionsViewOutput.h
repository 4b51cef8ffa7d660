#pragma once

#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsDataDisplayManagerInput.h"

// What the debug options view reports: its loading and the row chosen.
class QVDebugOptionsViewOutput : public QVDebugOptionsDataDisplayManagerInput {
public:
    virtual void didTriggerViewReadyEvent() = 0;
};
