#pragma once

#include "Platform/Navigation/StoryboardModuleFactory.h"

#include <memory>

namespace platform {
class ViewController;
}

// Makes a module of a storyboard: its initial controller when no restoration identifier is
// given, else the controller with that identifier.
class QVTabBarRouterModuleFactory final : public platform::StoryboardModuleFactory {
public:
    using platform::StoryboardModuleFactory::StoryboardModuleFactory;

    std::shared_ptr<platform::ViewController> instantiateModuleTransitionHandler() override;
};
