/*
 * Turns the scenes and segues of a definition into live controllers. The registry finds the
 * definition by name, the scene's factory makes the controller, and the controller then gets its
 * identifier, its storyboard and its injected properties, in that order. Segues depend on the
 * first of these steps, since a source's restoration identifier is the key under which its
 * outgoing segues are found. Carrying out a segue is left to the StoryboardSegue returned.
 */
#include "Platform/Navigation/Storyboard.h"

#include "Platform/Container/Container.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/Navigation/StoryboardSegue.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"
#include "Platform/UI/InvalidArgumentException.h"
#include "Platform/UI/ViewController.h"

namespace platform {

std::shared_ptr<Storyboard> Storyboard::storyboardWithName(const std::string& name) {
    return storyboardWithName(name, StoryboardRegistry::shared().container());
}

std::shared_ptr<Storyboard> Storyboard::storyboardWithName(const std::string& name,
                                                           std::shared_ptr<Container> container) {
    auto definition = StoryboardRegistry::shared().definitionNamed(name);
    if (!definition)
        throw InvalidArgumentException("Could not find a storyboard named '" + name + "'");
    // The definition is shared, so this storyboard keeps working from it even if the registry
    // later replaces or forgets the name.
    return std::make_shared<Storyboard>(std::move(definition), std::move(container));
}

Storyboard::Storyboard(std::shared_ptr<const StoryboardDefinition> definition,
                       std::shared_ptr<Container> container)
    : definition_(std::move(definition)), container_(std::move(container)) {}

const std::string& Storyboard::name() const {
    return definition_->name();
}

std::shared_ptr<ViewController> Storyboard::instantiateInitialViewController() {
    const auto& initial = definition_->initialScene();
    if (!initial)
        throw InvalidArgumentException("Storyboard (" + name() + ") has no initial scene");
    return instantiateViewControllerWithIdentifier(*initial);
}

std::shared_ptr<ViewController>
Storyboard::instantiateViewControllerWithIdentifier(const std::string& identifier) {
    const auto* factory = definition_->scene(identifier);
    if (!factory)
        throw InvalidArgumentException("Storyboard (" + name() +
                                       ") doesn't contain a view controller with identifier '" +
                                       identifier + "'");
    // The factory may come back to this method for scenes it embeds; those inner controllers are
    // then fully set up before the outer one gets its identifier.
    auto controller = (*factory)(*this);
    if (!controller)
        throw InvalidArgumentException("Storyboard (" + name() + ") scene '" + identifier +
                                       "' made no view controller");
    controller->setRestorationIdentifier(identifier);
    // Needs the storyboard to be owned by a shared_ptr, as storyboardWithName arranges; on a plain
    // object shared_from_this would throw std::bad_weak_ptr.
    if (auto* handler = dynamic_cast<ViewControllerTransitionHandler*>(controller.get()))
        handler->setStoryboard(shared_from_this());
    // Comes last, so the identifier and the storyboard are already set when injection starts.
    // Without a container the controller is returned as its factory made it.
    if (container_) container_->injectProperties(controller);
    return controller;
}

bool Storyboard::hasSegue(const std::string& sourceScene, const std::string& identifier) const {
    // An unknown scene or segue gives false here, where segueWithIdentifier throws.
    return definition_->segue(sourceScene, identifier) != nullptr;
}

std::shared_ptr<StoryboardSegue>
Storyboard::segueWithIdentifier(const std::string& identifier,
                                const std::shared_ptr<ViewController>& source) {
    const auto* segue = definition_->segue(source->restorationIdentifier(), identifier);
    if (!segue)
        throw InvalidArgumentException("Receiver (" + source->restorationIdentifier() +
                                       ") has no segue with identifier '" + identifier + "'");
    // An unwind segue looks for an existing controller and may come back empty, in which case
    // performing it does nothing. Other kinds run the destination's factory on every call, even if
    // the segue is not performed afterwards.
    auto destination = segue->kind == StoryboardSegueKind::Unwind
                           ? StoryboardSegue::unwindTarget(source, segue->destination)
                           : instantiateViewControllerWithIdentifier(segue->destination);
    return std::make_shared<StoryboardSegue>(identifier, segue->kind, source,
                                             std::move(destination), segue->perform);
}

} // namespace platform
