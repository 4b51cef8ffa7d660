/*
 * Hands its scene identifier to its storyboard, which makes the controller and sets it up.
 */
#include "Platform/Navigation/StoryboardModuleFactory.h"

#include "Platform/Navigation/Storyboard.h"
#include "Platform/UI/InvalidArgumentException.h"
#include "Platform/UI/ViewController.h"

namespace platform {

std::shared_ptr<ViewController> StoryboardModuleFactory::instantiateModuleTransitionHandler() {
    // Checked on every call, as both fields are public and can change after construction.
    if (!storyboard || !restorationId)
        throw InvalidArgumentException(
            "A storyboard module factory needs a storyboard and a restoration identifier");
    return storyboard->instantiateViewControllerWithIdentifier(*restorationId);
}

} // namespace platform
