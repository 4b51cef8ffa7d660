#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class ModuleFactory;
class OpenModulePromise;
class ViewController;

// Shows the module a factory made: gets the source's and the destination's view controllers.
using ModuleTransitionBlock =
    std::function<void(const std::shared_ptr<ViewController>& source,
                       const std::shared_ptr<ViewController>& destination)>;

// What a router opens and closes screen modules through: the view controller of its module.
class TransitionHandler {
public:
    virtual ~TransitionHandler() = default;

    // Performs the storyboard segue on the next main-queue turn, so the caller can chain the
    // configuration first.
    virtual std::shared_ptr<OpenModulePromise>
    openModuleUsingSegue(const std::string& segueIdentifier) = 0;
    // Makes the module now; the transition block shows it once the chained block has run.
    virtual std::shared_ptr<OpenModulePromise>
    openModuleUsingFactory(const std::shared_ptr<ModuleFactory>& moduleFactory,
                           ModuleTransitionBlock transitionBlock) = 0;
    // Pops the module from its navigation controller, or dismisses it when it was presented.
    virtual void closeCurrentModule(bool animated) = 0;
};

} // namespace platform
