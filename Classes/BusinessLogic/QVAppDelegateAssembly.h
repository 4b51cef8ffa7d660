#pragma once

#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"

#include <memory>

class QVAppDelegate;
class QVApplicationConfigurator;
class QVApplicationURLHandler;
class QVServices;

// Builds the application delegate and its two collaborators from the service registry. The push
// service and the two push-action handlers join the configurator with their registry definitions.
class QVAppDelegateAssembly final : public platform::Assembly, public platform::InitialAssembly {
public:
    // The service registry, set by the container when it activates the assemblies.
    const std::shared_ptr<QVServices>& services() const { return services_; }

    std::shared_ptr<QVAppDelegate> appDelegate();
    std::shared_ptr<QVApplicationConfigurator> applicationConfigurator();
    std::shared_ptr<QVApplicationURLHandler> applicationURLHandler();

protected:
    void declare() override;

private:
    std::shared_ptr<QVServices> services_;
};
