/*
 * Installs the delegate, launches the application with the given options, then blocks in the main
 * run loop and returns 0 once that loop ends.
 */
#include "Platform/Device/ApplicationMain.h"

#include "Platform/Device/Application.h"
#include "Platform/Foundation/RunLoop.h"

namespace platform {

int ApplicationMain(const std::shared_ptr<ApplicationDelegate>& delegate,
                    const LaunchOptions& launchOptions) {
    auto application = Application::shared();
    application->setDelegate(delegate);
    application->simulateLaunch(launchOptions);
    RunLoop::main().run();
    return 0;
}

} // namespace platform
