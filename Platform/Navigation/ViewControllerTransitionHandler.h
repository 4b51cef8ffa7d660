#pragma once

#include "Platform/Navigation/TransitionHandler.h"

#include <any>
#include <memory>
#include <string>

namespace platform {

class ModuleInput;
class Storyboard;
class StoryboardSegue;
class ViewController;

// The transition handler of a screen module, mixed into its view controller class:
//
//     class QVFeedMainViewController : public platform::ViewController,
//                                      public platform::ViewControllerTransitionHandler { … };
//
// It holds the module's input, which openers configure, and the storyboard the controller came
// from, whose segues it performs. Used on anything but a ViewController it fails an assertion.
class ViewControllerTransitionHandler : public TransitionHandler {
public:
    // Set by the module's assembly (usually the presenter); handed to whoever opens the module.
    std::shared_ptr<ModuleInput> moduleInput;

    // An identifier that the controller's scene has no segue for throws InvalidArgumentException
    // at once.
    std::shared_ptr<OpenModulePromise>
    openModuleUsingSegue(const std::string& segueIdentifier) override;
    std::shared_ptr<OpenModulePromise>
    openModuleUsingFactory(const std::shared_ptr<ModuleFactory>& moduleFactory,
                           ModuleTransitionBlock transitionBlock) override;
    // Popped when it is in a navigation stack above another controller (popViewControllerAnimated
    // when it is the top, else popToViewController with everything pushed above it), else
    // dismissed when it was presented, else taken out of its parent and its view out of its
    // superview.
    void closeCurrentModule(bool animated) override;

    // Builds the segue, lets prepareForSegue see it, hands the destination's module input to a
    // promise given as sender, then shows the destination. Unknown identifiers throw
    // InvalidArgumentException.
    void performSegueWithIdentifier(const std::string& identifier, const std::any& sender = {});
    virtual void prepareForSegue([[maybe_unused]] const StoryboardSegue& segue,
                                 [[maybe_unused]] const std::any& sender) {}

    const std::shared_ptr<Storyboard>& storyboard() const { return storyboard_; }
    void setStoryboard(std::shared_ptr<Storyboard> storyboard) {
        storyboard_ = std::move(storyboard);
    }

    // The module input a controller hands out: its own, or for a navigation controller without
    // one that of its top controller; empty when it has none.
    static std::shared_ptr<ModuleInput>
    moduleInputOf(const std::shared_ptr<ViewController>& controller);

protected:
    ViewControllerTransitionHandler() = default;

private:
    std::shared_ptr<ViewController> viewController();

    std::shared_ptr<Storyboard> storyboard_;
};

} // namespace platform
