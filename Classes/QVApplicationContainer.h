#pragma once

#include "Platform/Container/Container.h"

#include <memory>

namespace platform {
class ApplicationDelegate;
}

// Does at the setting of the application's delegate what the container and the platform do there:
// activates the delegate's initial assemblies (the registry's singletons come to life), injects
// the delegate through its definition and loads the main window into it. One per process. Main
// thread only.
class QVApplicationContainer {
public:
    // Installs the hook on the shared application.
    static void install();
    // None before a delegate was set.
    static platform::Container* container();
    // Drops the container and the hook, and with them the registry's singletons. For tests.
    static void reset();

private:
    static void activate(const std::shared_ptr<platform::ApplicationDelegate>& delegate);
    static std::unique_ptr<platform::Container>& current();
};
