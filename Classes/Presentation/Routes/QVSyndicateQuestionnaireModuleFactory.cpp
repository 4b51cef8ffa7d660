/*
 * Finds the storyboard by name at each call, so it must be registered, with an initial scene,
 * beforehand.
 */
#include "Classes/Presentation/Routes/QVSyndicateQuestionnaireModuleFactory.h"

#include "Platform/Navigation/Storyboard.h"

std::shared_ptr<platform::ViewController>
QVSyndicateQuestionnaireModuleFactory::instantiateModuleTransitionHandler() {
    return platform::Storyboard::storyboardWithName(kStoryboardName)
        ->instantiateInitialViewController();
}
