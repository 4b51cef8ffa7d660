#pragma once

#include "Platform/Navigation/ModuleFactory.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class Storyboard;

// Makes the module of one storyboard scene: the controller whose identifier is restorationId.
// The two fields may be injected by the container or given to the constructor.
class StoryboardModuleFactory : public ModuleFactory {
public:
    StoryboardModuleFactory() = default;
    StoryboardModuleFactory(std::shared_ptr<Storyboard> sceneStoryboard,
                            std::optional<std::string> sceneRestorationId)
        : storyboard(std::move(sceneStoryboard)), restorationId(std::move(sceneRestorationId)) {}

    std::shared_ptr<Storyboard> storyboard;
    std::optional<std::string> restorationId;

    // Without a storyboard or an identifier, or with an unknown identifier, throws
    // InvalidArgumentException.
    std::shared_ptr<ViewController> instantiateModuleTransitionHandler() override;
};

} // namespace platform
