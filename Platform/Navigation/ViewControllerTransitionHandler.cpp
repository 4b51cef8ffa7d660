/*
 * Opens and closes screen modules for the view controller this class is mixed into. Both ways of
 * opening return a promise at once and leave the rest to a later main-queue turn, so the caller
 * can chain its configuration in between. The segue path ends in performSegueWithIdentifier, which
 * gives the promise the destination's module input and then shows the destination. The factory
 * path makes the destination immediately and leaves showing it to the promise's post-link action.
 */
#include "Platform/Navigation/ViewControllerTransitionHandler.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/Navigation/ModuleFactory.h"
#include "Platform/Navigation/OpenModulePromise.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardSegue.h"
#include "Platform/UI/InvalidArgumentException.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/View.h"

#include <algorithm>

namespace platform {

// The cast goes sideways between two bases of the same object, so it succeeds only when the
// complete class derives from both this mixin and ViewController.
std::shared_ptr<ViewController> ViewControllerTransitionHandler::viewController() {
    auto* controller = dynamic_cast<ViewController*>(this);
    QV_ASSERT(controller != nullptr, "A transition handler is a view controller");
    return controller->sharedController();
}

std::shared_ptr<ModuleInput>
ViewControllerTransitionHandler::moduleInputOf(const std::shared_ptr<ViewController>& controller) {
    // A navigation controller that is a module of its own (the photo picker) hands out its own.
    if (auto* own = dynamic_cast<ViewControllerTransitionHandler*>(controller.get());
        own && own->moduleInput)
        return own->moduleInput;
    // A null controller passes through both casts below as null and ends in the empty result.
    auto shown = controller;
    if (auto navigation = std::dynamic_pointer_cast<NavigationController>(shown))
        shown = navigation->topViewController();
    if (auto* handler = dynamic_cast<ViewControllerTransitionHandler*>(shown.get()))
        return handler->moduleInput;
    return nullptr;
}

std::shared_ptr<OpenModulePromise>
ViewControllerTransitionHandler::openModuleUsingSegue(const std::string& segueIdentifier) {
    QV_ASSERT_MAIN_THREAD();
    auto source = viewController();
    // Checked before anything is queued, so a wrong identifier throws to the caller and not inside
    // the main-queue block.
    if (!storyboard_ || !storyboard_->hasSegue(source->restorationIdentifier(), segueIdentifier))
        throw InvalidArgumentException("Receiver (" + source->restorationIdentifier() +
                                       ") has no segue with identifier '" + segueIdentifier + "'");
    auto promise = std::make_shared<OpenModulePromise>();
    // The queued block does not keep the screen alive: if the source is gone by then, the segue is
    // dropped and the promise gets no module input from here.
    std::weak_ptr<ViewController> weak = source;
    DispatchQueue::main()->async([weak, segueIdentifier, promise] {
        auto strong = weak.lock();
        if (!strong) return;
        dynamic_cast<ViewControllerTransitionHandler&>(*strong).performSegueWithIdentifier(
            segueIdentifier, promise);
    });
    return promise;
}

std::shared_ptr<OpenModulePromise> ViewControllerTransitionHandler::openModuleUsingFactory(
    const std::shared_ptr<ModuleFactory>& moduleFactory, ModuleTransitionBlock transitionBlock) {
    QV_ASSERT_MAIN_THREAD();
    auto source = viewController();
    auto destination = moduleFactory->instantiateModuleTransitionHandler();
    auto promise = std::make_shared<OpenModulePromise>();
    if (transitionBlock) {
        std::weak_ptr<ViewController> weakSource = source;
        // The destination is held strongly because nothing else here keeps it until it is shown;
        // the source is held weakly, and without it the transition is skipped.
        promise->setPostLinkAction(
            [weakSource, destination, transitionBlock = std::move(transitionBlock)] {
                if (auto strong = weakSource.lock()) transitionBlock(strong, destination);
            });
    }
    promise->setModuleInput(moduleInputOf(destination));
    DispatchQueue::main()->async([promise] { promise->proceedWithoutLink(); });
    return promise;
}

void ViewControllerTransitionHandler::performSegueWithIdentifier(const std::string& identifier,
                                                                 const std::any& sender) {
    QV_ASSERT_MAIN_THREAD();
    auto source = viewController();
    if (!storyboard_)
        throw InvalidArgumentException("Receiver (" + source->restorationIdentifier() +
                                       ") has no segue with identifier '" + identifier + "'");
    auto segue = storyboard_->segueWithIdentifier(identifier, source);
    prepareForSegue(*segue, sender);
    // The cast matches the exact shared_ptr type that openModuleUsingSegue passes; another sender,
    // or none, gives null and the segue simply runs.
    if (const auto* promise = std::any_cast<std::shared_ptr<OpenModulePromise>>(&sender)) {
        if (const auto& destination = segue->destinationViewController())
            (*promise)->setModuleInput(moduleInputOf(destination));
    }
    segue->perform();
}

void ViewControllerTransitionHandler::closeCurrentModule(bool animated) {
    QV_ASSERT_MAIN_THREAD();
    // This strong reference keeps the controller alive while its container or presenter lets go of
    // it.
    auto self = viewController();
    if (auto navigation =
            std::dynamic_pointer_cast<NavigationController>(self->parentViewController())) {
        const auto& stack = navigation->viewControllers();
        auto it = std::find(stack.begin(), stack.end(), self);
        // The bottom controller has nothing below it to return to, so it falls through to the
        // checks further down. With a stack of A, B, C, closing C pops it, closing B pops to A and
        // takes C along, and closing A pops nothing.
        if (it != stack.end() && it != stack.begin()) {
            if (it + 1 == stack.end())
                navigation->popViewControllerAnimated(animated);
            else
                navigation->popToViewController(*(it - 1), animated);
            return;
        }
    }
    if (self->presentingViewController()) {
        self->dismissViewControllerAnimated(animated);
        return;
    }
    // Checking isViewLoaded first means view() is not asked for on a controller whose view was
    // never loaded.
    if (self->isViewLoaded() && self->view()->superview()) {
        self->willMoveToParentViewController(nullptr);
        self->removeFromParentViewController();
        self->view()->removeFromSuperview();
    }
}

} // namespace platform
