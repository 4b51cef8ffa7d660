/*
 * Keeps a stack of controllers and makes the screen catch up with it. The stack calls validate
 * their input and hand a whole new stack to changeStack, which stores it, updates the children
 * and, depending on the appearance state, starts a transition, records a pending change or just
 * refreshes the bar. stack_ is the wanted state and shown_ the controller last put on screen;
 * startTransition and finishTransition move shown_ towards the top of stack_. At most one
 * transition runs at a time, held in transition_, and finishTransition picks up the change that
 * waited for it.
 */
#include "Platform/UI/NavigationController.h"

#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/InteractivePopGestureRecognizer.h"
#include "Platform/UI/InvalidArgumentException.h"
#include "Platform/UI/LayoutContainerView.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationControllerDelegate.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TransitionContext.h"
#include "Platform/UI/ViewControllerAnimatedTransitioning.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// An edge swipe completes its pop when the finger, carried on at its release velocity for this
// long, would be past the middle of the view.
constexpr double kSwipeProjectionSeconds = 0.25;

bool contains(const std::vector<std::shared_ptr<ViewController>>& stack,
              const std::shared_ptr<ViewController>& controller) {
    return std::find(stack.begin(), stack.end(), controller) != stack.end();
}

// Runs on the proposed stack before stack_ is touched, so a throw leaves the controller as it was.
// An empty stack passes.
void checkStack(const std::vector<std::shared_ptr<ViewController>>& stack) {
    for (size_t i = 0; i < stack.size(); ++i) {
        QV_ASSERT(stack[i] != nullptr, "A navigation stack holds no empty controller");
        if (std::dynamic_pointer_cast<NavigationController>(stack[i]))
            throw InvalidArgumentException("Pushing a navigation controller is not supported");
        // Looking only behind i compares each pair once: in {A, B, A} the search at i = 0 starts
        // at B and finds the second A.
        if (std::find(stack.begin() + static_cast<std::ptrdiff_t>(i) + 1, stack.end(), stack[i]) !=
            stack.end())
            throw InvalidArgumentException(
                "Pushing the same view controller instance more than once is not supported");
    }
}

} // namespace

// The bar exists before any view does, because changeStack fills its items and contentFrame reads
// it even when loadView has not run.
NavigationController::NavigationController() : navigationBar_(std::make_shared<NavigationBar>()) {}

NavigationController::~NavigationController() = default;

void NavigationController::loadView() {
    const auto info = ApplicationInfo::shared();
    const Rect frame{0, 0, info->screenWidth(), info->screenHeight()};
    // The view keeps this closure and the controller keeps the view, so a strong pointer here
    // would be a cycle that never frees either.
    std::weak_ptr<ViewController> weak = sharedController();
    auto view = std::make_shared<LayoutContainerView>(frame, [weak] {
        if (auto self = std::static_pointer_cast<NavigationController>(weak.lock()))
            self->layoutContainer();
    });
    // Added before the bar, so the bar lies above the controllers' views.
    containerView_ = std::make_shared<View>(Rect{{0, 0}, frame.size});
    view->addSubview(containerView_);
    navigationBar_->setDelegate(
        std::static_pointer_cast<NavigationBarDelegate>(sharedNavigationController()));
    view->addSubview(navigationBar_);
    view->addGestureRecognizer(interactivePopGestureRecognizer());
    setView(view);
    layoutContainer();
}

// Runs at the end of loadView and on the container view's layout callback. The bar gets its frame
// before contentFrame is called, since that reads the bar's bottom edge.
void NavigationController::layoutContainer() {
    if (!isViewLoaded() || !containerView_) return;
    const Rect bounds = view()->bounds();
    containerView_->setFrame(bounds);
    navigationBar_->setFrame(
        {0, ApplicationInfo::shared()->statusBarHeight(), bounds.width(), NavigationBar::kHeight});
    // During a transition the shown view is left alone; finishTransition computes the frame afresh
    // when it places the controller that stays.
    if (!transition_ && shown_ && shown_->isViewLoaded()) {
        shown_->view()->setFrame(contentFrame());
        shown_->updateScrollViewInsetsForLayoutGuides();
    }
}

// A hidden or translucent bar leaves the whole container to the content. Under an opaque bar with
// a 20 point status bar, the top is 20 + 44 = 64, so a 480 point high container leaves 416. The
// height is clamped at 0 for containers shorter than that top.
Rect NavigationController::contentFrame() const {
    const Rect bounds = containerView_ ? containerView_->bounds() : Rect::zero();
    if (navigationBar_->isHidden() || navigationBar_->isTranslucent()) return bounds;
    const double top = navigationBar_->frame().maxY();
    return {0, top, bounds.width(), std::max(0.0, bounds.height() - top)};
}

std::shared_ptr<ViewController> NavigationController::topViewController() const {
    return stack_.empty() ? nullptr : stack_.back();
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const {
    if (auto presented = presentedViewController()) return presented;
    return topViewController();
}

void NavigationController::setViewControllers(
    std::vector<std::shared_ptr<ViewController>> viewControllers, bool animated) {
    QV_ASSERT_MAIN_THREAD();
    checkStack(viewControllers);
    // Compares with the old stack, so it must come before changeStack. From {A, B, C}, setting {B}
    // is a Pop because B was already there; setting {A, D} is a Push.
    const auto operation = viewControllers.empty() || contains(stack_, viewControllers.back())
                               ? NavigationControllerOperation::Pop
                               : NavigationControllerOperation::Push;
    changeStack(std::move(viewControllers), animated, operation);
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& viewController,
                                              bool animated) {
    QV_ASSERT_MAIN_THREAD();
    auto stack = stack_;
    stack.push_back(viewController);
    checkStack(stack);
    changeStack(std::move(stack), animated, NavigationControllerOperation::Push);
}

std::shared_ptr<ViewController> NavigationController::popViewControllerAnimated(bool animated) {
    QV_ASSERT_MAIN_THREAD();
    // The root is never popped; one controller or none gives null and changes nothing.
    if (stack_.size() < 2) return nullptr;
    auto popped = stack_.back();
    auto stack = stack_;
    stack.pop_back();
    changeStack(std::move(stack), animated, NavigationControllerOperation::Pop);
    return popped;
}

std::vector<std::shared_ptr<ViewController>>
NavigationController::popToRootViewControllerAnimated(bool animated) {
    if (stack_.empty()) return {};
    // The argument refers to an element of stack_, which changeStack replaces. popToViewController
    // must therefore finish reading it before that call.
    return popToViewController(stack_.front(), animated);
}

std::vector<std::shared_ptr<ViewController>>
NavigationController::popToViewController(const std::shared_ptr<ViewController>& viewController,
                                          bool animated) {
    QV_ASSERT_MAIN_THREAD();
    auto it = std::find(stack_.begin(), stack_.end(), viewController);
    if (it == stack_.end())
        throw InvalidArgumentException("Tried to pop to a view controller that doesn't exist");
    // With {A, B, C} and a pop to A, popped is {B, C} and the new stack {A}. Popping to the top
    // leaves popped empty and returns without a change.
    std::vector<std::shared_ptr<ViewController>> popped(it + 1, stack_.end());
    if (popped.empty()) return popped;
    std::vector<std::shared_ptr<ViewController>> stack(stack_.begin(), it + 1);
    changeStack(std::move(stack), animated, NavigationControllerOperation::Pop);
    return popped;
}

// Precondition: the stack has passed checkStack or is a prefix of the current one. Children are
// adopted before the screen changes, while a controller still on screen stays a child until its
// transition ends.
void NavigationController::changeStack(std::vector<std::shared_ptr<ViewController>> stack,
                                       bool animated, NavigationControllerOperation operation) {
    stack_ = std::move(stack);
    adoptChildren();
    releaseChildren();
    switch (appearanceState()) {
    case AppearanceState::Appeared:
        // Only the latest flags are kept. If B and then C are pushed while a transition runs, a
        // single follow-up goes straight to the top of stack_ with the flags of the last push.
        if (transition_)
            pendingChange_ = PendingChange{animated, operation};
        else
            startTransition(animated, operation);
        break;
    // endChildAppearanceTransitions starts this change once the appearance has completed.
    case AppearanceState::Appearing:
        pendingChange_ = PendingChange{animated, operation};
        break;
    case AppearanceState::Disappeared:
        // Nothing is on screen, so a removed controller goes without appearance calls. One that is
        // still in the stack stays in shown_ until beginChildAppearanceTransitions compares it
        // with the top.
        if (shown_ && !contains(stack_, shown_)) {
            if (shown_->isViewLoaded() && shown_->view()->superview() == containerView_)
                shown_->view()->removeFromSuperview();
            shown_.reset();
            releaseChildren();
        }
        updateBarItems();
        sendPendingDidMove();
        break;
    // shown_ is kept even if it left the stack, because endChildAppearanceTransitions still has to
    // end its disappearance.
    case AppearanceState::Disappearing:
        updateBarItems();
        sendPendingDidMove();
        break;
    }
}

void NavigationController::adoptChildren() {
    auto self = sharedController();
    for (const auto& controller : stack_) {
        if (controller->parentViewController() == self) continue;
        addChildViewController(controller);
        // adopted_ marks the children that releaseChildren may remove; children added in other
        // ways are not touched. The didMove call waits in awaitingDidMove_ until the change has
        // settled.
        adopted_.push_back(controller);
        awaitingDidMove_.push_back(controller);
    }
}

// Removes adopted children that are neither in the stack, nor shown, nor part of the running
// transition. Callers must update stack_, shown_ and transition_ first, or a controller that has
// left would still be kept.
void NavigationController::releaseChildren() {
    auto keeps = [this](const std::shared_ptr<ViewController>& controller) {
        return contains(stack_, controller) || controller == shown_ ||
               (transition_ && (controller == transition_->from || controller == transition_->to));
    };
    auto self = sharedController();
    // A copy, because the move callbacks below can change the stack and with it adopted_.
    const auto adopted = adopted_;
    for (const auto& weak : adopted) {
        auto controller = weak.lock();
        if (!controller || keeps(controller) || controller->parentViewController() != self)
            continue;
        controller->willMoveToParentViewController(nullptr);
        controller->removeFromParentViewController();
    }
    // Drops only entries that are gone or have another parent. Those kept for the screen's sake
    // stay listed for a later call.
    std::erase_if(adopted_, [&](const auto& weak) {
        auto controller = weak.lock();
        return !controller || controller->parentViewController() != self;
    });
}

void NavigationController::sendPendingDidMove() {
    auto self = sharedController();
    // The list is emptied before the callbacks run, so a controller adopted by one of them waits
    // for the next send and none is told twice. Those removed in the meantime are skipped.
    const auto awaiting = std::exchange(awaitingDidMove_, {});
    for (const auto& weak : awaiting) {
        auto controller = weak.lock();
        if (controller && controller->parentViewController() == self)
            controller->didMoveToParentViewController(self);
    }
}

void NavigationController::updateBarItems() {
    std::vector<std::shared_ptr<NavigationItem>> items;
    items.reserve(stack_.size());
    for (const auto& controller : stack_)
        items.push_back(controller->navigationItem());
    navigationBar_->setItems(std::move(items));
}

void NavigationController::startTransition(bool animated, NavigationControllerOperation operation) {
    auto self = sharedNavigationController();
    auto from = shown_;
    auto to = topViewController();
    // The stack changed below the top, as from {A, B, C} to {A, C}, so no view moves and no
    // appearance or delegate calls are due.
    if (from == to) {
        updateBarItems();
        releaseChildren();
        sendPendingDidMove();
        return;
    }
    // The swipe flag is consumed here, so that a transition started later from a callback does not
    // count as interactive too.
    transition_ =
        Transition{from,     to,      operation,
                   animated, nullptr, animated && std::exchange(popsInteractively_, false)};
    // Asked for its view first, so the view is there before the delegate and the appearance calls
    // hear of the controller.
    if (to) to->view();
    auto delegate = this->delegate();
    if (delegate && to)
        delegate->navigationControllerWillShowViewControllerAnimated(self, to, animated);
    if (delegate && animated && from && to)
        transition_->animator =
            delegate
                ->navigationControllerAnimationControllerForOperationFromViewControllerToViewController(
                    self, operation, from, to);
    if (from) from->beginAppearanceTransition(false, animated);
    if (to) to->beginAppearanceTransition(true, animated);
    updateBarItems();
    // Read after the appearance calls and the new items, because willAppear may show or hide the
    // bar and so change the frame.
    const Rect frame = contentFrame();
    if (to) {
        to->view()->setFrame(frame);
        to->updateScrollViewInsetsForLayoutGuides();
    }
    std::weak_ptr<NavigationController> weak = self;
    if (auto animator = transition_->animator) {
        // The animator's context now decides the end, so followEdgeSwipe must no longer complete
        // or cancel this transition.
        transition_->interactive = false;
        animator->animateTransition(std::make_shared<TransitionContext>(
            containerView_, from, to, frame, animated, [weak](bool didComplete) {
                if (auto strong = weak.lock()) strong->finishTransition(didComplete);
            }));
        return;
    }
    // The old view stays in the container for now; finishTransition takes it off.
    if (to) {
        containerView_->addSubview(to->view());
        to->view()->layoutIfNeeded();
    }
    // Stays open until followEdgeSwipe sees the gesture end, fail or be cancelled.
    if (transition_->interactive) return;
    if (animated) {
        DispatchQueue::main()->async([weak] {
            if (auto strong = weak.lock()) strong->finishTransition(true);
        });
    } else {
        finishTransition(true);
    }
}

void NavigationController::finishTransition(bool didComplete) {
    if (!transition_) return;
    auto self = sharedNavigationController();
    // Moving the contents out leaves transition_ engaged, so isTransitioning stays true and
    // layoutContainer keeps off the views until the reset below.
    const Transition transition = std::move(*transition_);
    const auto& from = transition.from;
    const auto& to = transition.to;
    auto place = [this](const std::shared_ptr<ViewController>& controller) {
        auto view = controller->view();
        // A custom animator may not have added the view, or may have left it at another frame.
        if (view->superview() != containerView_) containerView_->addSubview(view);
        view->setFrame(contentFrame());
        controller->updateScrollViewInsetsForLayoutGuides();
    };
    auto takeOff = [this](const std::shared_ptr<ViewController>& controller) {
        if (controller->isViewLoaded() && controller->view()->superview() == containerView_)
            controller->view()->removeFromSuperview();
    };

    if (didComplete) {
        if (from && from != to) takeOff(from);
        if (to) place(to);
        // shown_ and transition_ must both be settled before releaseChildren, which would
        // otherwise keep the old controller as a child.
        shown_ = to;
        transition_.reset();
        releaseChildren();
        if (from) from->endAppearanceTransition();
        if (to) to->endAppearanceTransition();
        sendPendingDidMove();
        if (transition.animator) transition.animator->animationEnded(true);
        if (auto delegate = this->delegate(); delegate && to)
            delegate->navigationControllerDidShowViewControllerAnimated(self, to,
                                                                        transition.animated);
    } else {
        if (to && to != from) takeOff(to);
        if (from) {
            place(from);
            // Undoes the stack change. A cancelled pop from {A, B} finds {A} without B and appends
            // it; a cancelled push from {A} finds A in {A, B} and cuts what lies above.
            if (auto it = std::find(stack_.begin(), stack_.end(), from); it != stack_.end())
                stack_.erase(it + 1, stack_.end());
            else
                stack_.push_back(from);
        }
        transition_.reset();
        // A change that waited for this transition is dropped along with it.
        pendingChange_.reset();
        adoptChildren();
        releaseChildren();
        if (to) to->beginAppearanceTransition(false, transition.animated);
        if (from) from->beginAppearanceTransition(true, transition.animated);
        if (to) to->endAppearanceTransition();
        if (from) from->endAppearanceTransition();
        updateBarItems();
        sendPendingDidMove();
        if (transition.animator) transition.animator->animationEnded(false);
        return;
    }
    // If the controller is no longer fully on screen, the change is left for a later appearance.
    if (pendingChange_ && appearanceState() == AppearanceState::Appeared) {
        const PendingChange change = *pendingChange_;
        pendingChange_.reset();
        startTransition(change.animated, change.operation);
    }
}

// Swaps in the top controller while the container itself is appearing. The old view leaves without
// appearance calls, and the new one gets them from the container's own appearance.
void NavigationController::showTopWithoutTransition(bool animated) {
    auto self = sharedNavigationController();
    auto top = topViewController();
    pendingChange_.reset();
    if (top) {
        top->view();
        if (auto delegate = this->delegate())
            delegate->navigationControllerWillShowViewControllerAnimated(self, top, animated);
    }
    // Remembers to send didShow from endChildAppearanceTransitions, after didAppear.
    didShowOnAppearance_ = top != nullptr;
    if (shown_ && shown_->isViewLoaded() && shown_->view()->superview() == containerView_)
        shown_->view()->removeFromSuperview();
    shown_ = top;
    if (top) {
        top->view()->setFrame(contentFrame());
        containerView_->addSubview(top->view());
        top->updateScrollViewInsetsForLayoutGuides();
    }
    updateBarItems();
    releaseChildren();
    sendPendingDidMove();
}

void NavigationController::beginChildAppearanceTransitions(bool isAppearing, bool animated) {
    // Only the incoming controller follows the container here; finishTransition sends the matching
    // end, so endChildAppearanceTransitions does nothing during a transition.
    if (transition_) {
        if (transition_->to) transition_->to->beginAppearanceTransition(isAppearing, animated);
        return;
    }
    if (isAppearing && topViewController() != shown_) showTopWithoutTransition(animated);
    if (shown_) shown_->beginAppearanceTransition(isAppearing, animated);
}

void NavigationController::endChildAppearanceTransitions() {
    if (transition_) return;
    if (shown_) shown_->endAppearanceTransition();
    if (std::exchange(didShowOnAppearance_, false) && shown_) {
        if (auto delegate = this->delegate())
            delegate->navigationControllerDidShowViewControllerAnimated(
                sharedNavigationController(), shown_, false);
    }
    if (pendingChange_ && appearanceState() == AppearanceState::Appeared) {
        const PendingChange change = *pendingChange_;
        pendingChange_.reset();
        startTransition(change.animated, change.operation);
    }
}

bool NavigationController::isNavigationBarHidden() const {
    return navigationBar_->isHidden();
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    QV_ASSERT_MAIN_THREAD();
    if (navigationBar_->isHidden() == hidden) return;
    // Layout runs in the same closure as the hiding, so the content's new frame falls within the
    // animation too.
    auto apply = [this, hidden] {
        navigationBar_->setHidden(hidden);
        if (isViewLoaded()) {
            view()->setNeedsLayout();
            view()->layoutIfNeeded();
        }
    };
    if (animated)
        View::animate(UINavigationControllerHideShowBarDuration, apply);
    else
        apply();
}

void NavigationController::setToolbarHidden(bool hidden, bool) {
    toolbarHidden_ = hidden;
}

std::shared_ptr<InteractivePopGestureRecognizer>
NavigationController::interactivePopGestureRecognizer() {
    if (!popGestureRecognizer_) {
        std::weak_ptr<NavigationController> weak = sharedNavigationController();
        popGestureRecognizer_ = std::make_shared<InteractivePopGestureRecognizer>([weak] {
            auto self = weak.lock();
            return self && self->stack_.size() > 1;
        });
        popGestureRecognizer_->addTarget(nullptr, "handleNavigationTransition",
                                         [weak](const std::shared_ptr<GestureRecognizer>& sender) {
                                             if (auto self = weak.lock())
                                                 self->followEdgeSwipe(*sender);
                                         });
    }
    return popGestureRecognizer_;
}

void NavigationController::followEdgeSwipe(const GestureRecognizer& gesture) {
    switch (gesture.state()) {
    case GestureRecognizerState::Began:
        if (transition_ || stack_.size() < 2) return;
        // Set only around the call, and cleared afterwards in case no transition took it, for
        // example when an override refuses the pop.
        popsInteractively_ = true;
        popViewControllerAnimated(true);
        popsInteractively_ = false;
        return;
    case GestureRecognizerState::Ended: {
        if (!transition_ || !transition_->interactive) return;
        const auto view = this->view();
        // In a view 320 wide the middle is 160. A finger at 100 moving at 300 per second gives 100
        // + 75 = 175 and completes the pop; at 200 per second it gives 150 and cancels. Exactly
        // 160 cancels as well.
        const double heading =
            popGestureRecognizer_->translationInView(view).x +
            popGestureRecognizer_->velocityInView(view).x * kSwipeProjectionSeconds;
        finishTransition(heading > view->bounds().width() / 2);
        return;
    }
    case GestureRecognizerState::Cancelled:
    case GestureRecognizerState::Failed:
        if (transition_ && transition_->interactive) finishTransition(false);
        return;
    case GestureRecognizerState::Changed:
    case GestureRecognizerState::Possible:
        return;
    }
}

bool NavigationController::navigationBarShouldPopItem(NavigationBar&,
                                                      const std::shared_ptr<NavigationItem>&) {
    // The bar's list is shortened through updateBarItems, so answering true would take off one
    // item too many.
    popViewControllerAnimated(true);
    return false;
}

} // namespace platform
