#pragma once

#include "Platform/Device/LaunchOptions.h"

#include <memory>

namespace platform {

class ApplicationDelegate;

// Stands in for the platform's application main: sets the delegate on the shared application (the
// delegate hook runs then), launches it with the options and runs the main loop until something
// stops it. The delegate lives as long as the loop. Main thread only.
int ApplicationMain(const std::shared_ptr<ApplicationDelegate>& delegate,
                    const LaunchOptions& launchOptions = {});

} // namespace platform
