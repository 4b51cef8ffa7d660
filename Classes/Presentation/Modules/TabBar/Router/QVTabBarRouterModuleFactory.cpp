/*
 * Throws when there is no storyboard, before anything is looked up; otherwise restorationId
 * decides between the storyboard's initial controller and the one it names.
 */
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouterModuleFactory.h"

#include "Platform/Navigation/Storyboard.h"
#include "Platform/UI/InvalidArgumentException.h"

std::shared_ptr<platform::ViewController>
QVTabBarRouterModuleFactory::instantiateModuleTransitionHandler() {
    if (!storyboard)
        throw platform::InvalidArgumentException("A module factory needs a storyboard");
    if (!restorationId) return storyboard->instantiateInitialViewController();
    return storyboard->instantiateViewControllerWithIdentifier(*restorationId);
}
