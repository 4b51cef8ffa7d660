#pragma once

#include "Platform/Container/AssemblyClass.h"
#include "Platform/Container/Container.h"

#include <memory>
#include <vector>

namespace platform {
class ApplicationDelegate;
}

// Does at the setting of the application's delegate what the container and the platform do there:
// activates the delegate's initial assemblies and those of the screens (the registry's singletons
// come to life), binds the storyboards to the container, injects the delegate through its
// definition and loads the main window into it: the initial controller of the storyboard "Main"
// when one is registered. One per process. Main thread only.
class QVApplicationContainer {
public:
    static constexpr const char* kMainStoryboardName = "Main";

    // Installs the hook on the shared application; `screenAssemblies` are activated with the
    // delegate's own.
    static void install(std::vector<platform::AssemblyClass> screenAssemblies = {});
    // None before a delegate was set.
    static platform::Container* container();
    // Drops the container and the hook, and with them the registry's singletons. For tests.
    static void reset();

private:
    static void activate(const std::shared_ptr<platform::ApplicationDelegate>& delegate);
    static std::shared_ptr<platform::Container>& current();
    static std::vector<platform::AssemblyClass>& screenAssemblies();
};
