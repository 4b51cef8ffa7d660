#pragma once

#include "Platform/UI/NavigationBarDelegate.h"
#include "Platform/UI/NavigationControllerOperation.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/ViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

// The platform's duration for showing and hiding the bar.
inline constexpr double UINavigationControllerHideShowBarDuration = 0.2;

class GestureRecognizer;
class InteractivePopGestureRecognizer;
class NavigationBar;
class NavigationControllerDelegate;
class TransitionContext;
class ViewControllerAnimatedTransitioning;

// A stack of controllers with a navigation bar. The stack changes at once; the screen follows
// while the controller is shown: an unanimated change completes before the call returns, an
// animated one on the next main-queue turn (or when a custom animator completes its context).
// A change made while another transition runs waits for it. While the controller is not shown
// the change waits for its next appearance. The edge swipe pops interactively: the pop starts when
// the swipe begins and completes when it ends with the finger heading past the middle of the view,
// else it is cancelled (the stack is put back, with the cancel calls: new willDisappear, old
// willAppear, new didDisappear, old didAppear; no didShow). Children's appearance is driven here,
// in this order: delegate willShow, old willDisappear, new willAppear, (layout), old didDisappear,
// new didAppear, delegate didShow.
class NavigationController : public ViewController, public NavigationBarDelegate {
public:
    NavigationController();
    ~NavigationController() override;

    template <class T = NavigationController>
    static std::shared_ptr<T>
    createWithRootViewController(const std::shared_ptr<ViewController>& rootViewController) {
        auto controller = std::make_shared<T>();
        controller->setViewControllers({rootViewController}, false);
        return controller;
    }

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
    // Every change of the stack (segues, the back item, the edge swipe and closing a module
    // included) goes through the four virtual calls below, so a container can see each one.
    // Pushing a controller twice or pushing a navigation controller throws
    // InvalidArgumentException.
    virtual void setViewControllers(std::vector<std::shared_ptr<ViewController>> viewControllers,
                                    bool animated = false);
    std::shared_ptr<ViewController> topViewController() const;
    // The controller presented over this one, else the top controller.
    std::shared_ptr<ViewController> visibleViewController() const;
    virtual void pushViewController(const std::shared_ptr<ViewController>& viewController,
                                    bool animated);
    // Empty when only the root is left.
    virtual std::shared_ptr<ViewController> popViewControllerAnimated(bool animated);
    // Pops through popToViewController.
    std::vector<std::shared_ptr<ViewController>> popToRootViewControllerAnimated(bool animated);
    // A controller that is not in the stack throws InvalidArgumentException.
    virtual std::vector<std::shared_ptr<ViewController>>
    popToViewController(const std::shared_ptr<ViewController>& viewController, bool animated);
    // True from the start of a transition until it completes.
    bool isTransitioning() const { return transition_.has_value(); }

    void setDelegate(std::weak_ptr<NavigationControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    std::shared_ptr<NavigationControllerDelegate> delegate() const { return delegate_.lock(); }

    const std::shared_ptr<NavigationBar>& navigationBar() const { return navigationBar_; }
    bool isNavigationBarHidden() const;
    void setNavigationBarHidden(bool hidden, bool animated = false);
    bool isToolbarHidden() const { return toolbarHidden_; }
    void setToolbarHidden(bool hidden, bool animated = false);
    std::shared_ptr<InteractivePopGestureRecognizer> interactivePopGestureRecognizer();

    void loadView() override;
    bool shouldAutomaticallyForwardAppearanceMethods() const override { return false; }
    bool navigationBarShouldPopItem(NavigationBar& navigationBar,
                                    const std::shared_ptr<NavigationItem>& item) override;

protected:
    void beginChildAppearanceTransitions(bool isAppearing, bool animated) override;
    void endChildAppearanceTransitions() override;

private:
    struct Transition {
        std::shared_ptr<ViewController> from;
        std::shared_ptr<ViewController> to;
        NavigationControllerOperation operation;
        bool animated;
        std::shared_ptr<ViewControllerAnimatedTransitioning> animator;
        // Started by the edge swipe, whose end completes or cancels it.
        bool interactive = false;
    };
    struct PendingChange {
        bool animated;
        NavigationControllerOperation operation;
    };

    std::shared_ptr<NavigationController> sharedNavigationController() {
        return std::static_pointer_cast<NavigationController>(sharedController());
    }
    void changeStack(std::vector<std::shared_ptr<ViewController>> stack, bool animated,
                     NavigationControllerOperation operation);
    void adoptChildren();
    void releaseChildren();
    void sendPendingDidMove();
    void startTransition(bool animated, NavigationControllerOperation operation);
    void finishTransition(bool didComplete);
    void showTopWithoutTransition(bool animated);
    void followEdgeSwipe(const GestureRecognizer& gesture);
    void updateBarItems();
    void layoutContainer();
    Rect contentFrame() const;

    std::vector<std::shared_ptr<ViewController>> stack_;
    std::shared_ptr<ViewController> shown_;
    std::optional<Transition> transition_;
    std::optional<PendingChange> pendingChange_;
    // Children taken in through the stack, and those still to hear didMoveToParentViewController.
    std::vector<std::weak_ptr<ViewController>> adopted_;
    std::vector<std::weak_ptr<ViewController>> awaitingDidMove_;
    bool didShowOnAppearance_ = false;
    std::weak_ptr<NavigationControllerDelegate> delegate_;
    std::shared_ptr<NavigationBar> navigationBar_;
    std::shared_ptr<View> containerView_;
    std::shared_ptr<InteractivePopGestureRecognizer> popGestureRecognizer_;
    // Set while the edge swipe asks for the pop it drives.
    bool popsInteractively_ = false;
    bool toolbarHidden_ = true;
};

} // namespace platform
