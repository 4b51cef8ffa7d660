/*
 * Both openers follow one path: they lock the weak handler, ask the storyboard definitions whether
 * the target exists, log and return null if it does not, and only then ask the handler for a
 * promise. The segue check reads the storyboard the screen itself holds, while the scene check
 * goes through the shared registry. A null promise makes the templates in the header skip the
 * configure step.
 */
#include "Classes/Presentation/Routes/QVModuleOpener.h"

#include "Platform/Foundation/Console.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardModuleFactory.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"
#include "Platform/UI/ViewController.h"

namespace {

// The name is only for the log line; a handler that is no view controller shows as "?".
std::string moduleOpenerSceneName(const platform::TransitionHandler& handler) {
    const auto* controller = dynamic_cast<const platform::ViewController*>(&handler);
    return controller ? controller->restorationIdentifier() : std::string("?");
}

// Resolves the scene to open: the one named, or the definition's initial scene. An unregistered
// storyboard, a definition without an initial scene and a name the definition does not hold all
// give nullopt.
std::optional<std::string> moduleOpenerSceneIdentifier(const std::string& storyboardName,
                                                       const std::optional<std::string>& scene) {
    auto definition = platform::StoryboardRegistry::shared().definitionNamed(storyboardName);
    if (!definition) return std::nullopt;
    const auto identifier = scene ? scene : definition->initialScene();
    if (!identifier || !definition->scene(*identifier)) return std::nullopt;
    return identifier;
}

} // namespace

bool QVModuleOpener::hasSegue(const std::shared_ptr<platform::TransitionHandler>& handler,
                              const std::string& identifier) {
    // Both views of the handler are needed: one gives the storyboard, the other the restoration
    // identifier that names the scene there. A null handler fails both casts and answers false.
    auto* screen = dynamic_cast<platform::ViewControllerTransitionHandler*>(handler.get());
    auto* controller = dynamic_cast<platform::ViewController*>(handler.get());
    return screen && controller && screen->storyboard() &&
           screen->storyboard()->hasSegue(controller->restorationIdentifier(), identifier);
}

bool QVModuleOpener::hasScene(const std::string& storyboardName,
                              const std::optional<std::string>& scene) {
    return moduleOpenerSceneIdentifier(storyboardName, scene).has_value();
}

std::shared_ptr<platform::OpenModulePromise>
QVModuleOpener::openSegue(const std::weak_ptr<platform::TransitionHandler>& handler,
                          const std::string& identifier) {
    // The strong pointer keeps the screen alive through the check and the opening.
    auto strong = handler.lock();
    if (!strong) return nullptr;
    if (!hasSegue(strong, identifier)) {
        platform::Console::log("No screen yet for segue '" + identifier + "' from " +
                               moduleOpenerSceneName(*strong));
        return nullptr;
    }
    return strong->openModuleUsingSegue(identifier);
}

std::shared_ptr<platform::OpenModulePromise> QVModuleOpener::openStoryboardScene(
    const std::weak_ptr<platform::TransitionHandler>& handler, const std::string& storyboardName,
    const std::optional<std::string>& scene, FactoryMaker makeFactory,
    platform::ModuleTransitionBlock transition) {
    auto strong = handler.lock();
    if (!strong) return nullptr;
    const auto identifier = moduleOpenerSceneIdentifier(storyboardName, scene);
    if (!identifier) {
        const std::string what = scene ? "scene '" + *scene + "'" : std::string("initial scene");
        platform::Console::log("No screen yet for " + what + " of storyboard '" + storyboardName +
                               "' from " + moduleOpenerSceneName(*strong));
        return nullptr;
    }
    // A null maker, which openScene passes, falls back to a storyboard factory on the resolved
    // identifier, so an unnamed scene is already replaced by the initial one.
    std::shared_ptr<platform::ModuleFactory> factory =
        makeFactory ? makeFactory()
                    : std::make_shared<platform::StoryboardModuleFactory>(
                          platform::Storyboard::storyboardWithName(storyboardName), *identifier);
    return strong->openModuleUsingFactory(factory, std::move(transition));
}
