#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"
#include "Platform/Foundation/QVDate.h"
#include "Platform/Foundation/URL.h"

#include <optional>

// The root navigation's memory of the update alerts, for one launch.
class QVMainNavigationState : public QVBaseState {
public:
    // What "Update" opens; written by both update events.
    std::optional<platform::URL> updateURL;
    // When "Later" was last chosen.
    std::optional<QVDate> updateLaterDate;
    bool alreadyShowUpdateAvailableAlert = false;
    bool alreadyShowUpdateRequiredAlert = false;
};
