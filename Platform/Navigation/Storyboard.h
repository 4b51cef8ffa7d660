#pragma once

#include <memory>
#include <string>

namespace platform {

class Container;
class StoryboardDefinition;
class StoryboardSegue;
class ViewController;

// A registered storyboard bound to a container. Every controller it instantiates carries the
// scene's identifier as its restoration identifier, knows the storyboard (when it is a
// ViewControllerTransitionHandler) and has its properties injected through the container.
// Unknown names and identifiers throw InvalidArgumentException, as the platform raises.
class Storyboard : public std::enable_shared_from_this<Storyboard> {
public:
    // Bound to the registry's container.
    static std::shared_ptr<Storyboard> storyboardWithName(const std::string& name);
    static std::shared_ptr<Storyboard> storyboardWithName(const std::string& name,
                                                          std::shared_ptr<Container> container);

    Storyboard(std::shared_ptr<const StoryboardDefinition> definition,
               std::shared_ptr<Container> container);

    const std::string& name() const;
    const std::shared_ptr<Container>& container() const { return container_; }

    std::shared_ptr<ViewController> instantiateInitialViewController();
    std::shared_ptr<ViewController>
    instantiateViewControllerWithIdentifier(const std::string& identifier);

    bool hasSegue(const std::string& sourceScene, const std::string& identifier) const;
    // The segue of that identifier leaving the source's scene, with its destination: a new
    // controller of the destination scene, or for an unwind segue the controller it returns to
    // (empty when none is found).
    std::shared_ptr<StoryboardSegue>
    segueWithIdentifier(const std::string& identifier,
                        const std::shared_ptr<ViewController>& source);

private:
    std::shared_ptr<const StoryboardDefinition> definition_;
    std::shared_ptr<Container> container_;
};

} // namespace platform
