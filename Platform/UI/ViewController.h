#pragma once

#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/InterfaceOrientationMask.h"
#include "Platform/UI/LayoutGuide.h"
#include "Platform/UI/ModalPresentationStyle.h"
#include "Platform/UI/Responder.h"
#include "Platform/UI/StatusBarStyle.h"
#include "Platform/UI/ViewDelegate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class NavigationController;
class NavigationItem;
class ScrollView;
class TabBarController;
class TabBarItem;
class View;
class ViewControllerAppearanceObserver;
class Window;

// Manages one view (loaded on first access) and tells it about appearing and disappearing, in
// the platform's order. Containers hold their children strongly; a presenting controller holds
// the controller it presents. Create controllers with std::make_shared. Main thread only.
class ViewController : public Responder, public ViewDelegate {
public:
    ViewController();
    ~ViewController() override;
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    std::shared_ptr<ViewController> sharedController() {
        return std::static_pointer_cast<ViewController>(shared_from_this());
    }

    // The view: loadView() then viewDidLoad() on first access.
    std::shared_ptr<View> view();
    bool isViewLoaded() const { return view_ != nullptr; }
    void setView(std::shared_ptr<View> view);
    // Makes a plain view as large as the screen; subclasses build on it.
    virtual void loadView();
    virtual void viewDidLoad() {}

    virtual void viewWillAppear([[maybe_unused]] bool animated) {}
    virtual void viewDidAppear([[maybe_unused]] bool animated) {}
    virtual void viewWillDisappear([[maybe_unused]] bool animated) {}
    virtual void viewDidDisappear([[maybe_unused]] bool animated) {}

    // Appearance transitions, as containers drive them. A second begin in the same direction and
    // an end without a begin do nothing.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();
    // When true, this controller's appearance calls reach the children whose views lie in its
    // view, and a child whose view enters or leaves the window while this one is shown hears it.
    virtual bool shouldAutomaticallyForwardAppearanceMethods() const { return true; }
    // Observers told about every controller's appearance, just before its viewDidAppear/
    // viewDidDisappear, in the order they were added (the snack bars and the alert windows each
    // keep one). Adding one twice keeps one entry.
    static void addAppearanceObserver(std::shared_ptr<ViewControllerAppearanceObserver> observer);
    static void
    removeAppearanceObserver(const std::shared_ptr<ViewControllerAppearanceObserver>& observer);

    // Containment. addChildViewController calls willMoveToParentViewController on the child;
    // the caller sends didMoveToParentViewController. removeFromParentViewController calls
    // didMoveToParentViewController(nullptr); the caller sends the will-move first.
    std::shared_ptr<ViewController> parentViewController() const { return parent_.lock(); }
    const std::vector<std::shared_ptr<ViewController>>& childViewControllers() const {
        return children_;
    }
    void addChildViewController(const std::shared_ptr<ViewController>& child);
    void removeFromParentViewController();
    virtual void
    willMoveToParentViewController([[maybe_unused]] const std::shared_ptr<ViewController>& parent) {
    }
    virtual void
    didMoveToParentViewController([[maybe_unused]] const std::shared_ptr<ViewController>& parent) {}
    // The nearest container of that kind among the ancestors.
    std::shared_ptr<NavigationController> navigationController() const;
    std::shared_ptr<TabBarController> tabBarController() const;

    // Setting the title also titles the navigation item and the tab bar item.
    const std::optional<std::string>& title() const { return title_; }
    virtual void setTitle(std::optional<std::string> title);
    std::shared_ptr<NavigationItem> navigationItem();
    std::shared_ptr<TabBarItem> tabBarItem();
    void setTabBarItem(std::shared_ptr<TabBarItem> item);
    const std::string& restorationIdentifier() const { return restorationIdentifier_; }
    void setRestorationIdentifier(std::string identifier) {
        restorationIdentifier_ = std::move(identifier);
    }

    // Modal presentation. The presentation is made by the topmost ancestor, which becomes the
    // presenting controller. Refused (console line, no change, completion not run) while that
    // ancestor presents another controller, while it or this controller is being presented or
    // dismissed, or when its view is in no window. Presenting a controller that is already
    // presented, has a parent or is in a window throws InvalidArgumentException. Animated
    // transitions end on the next main-queue turn, then the completion runs.
    void presentViewController(const std::shared_ptr<ViewController>& controller, bool animated,
                               std::function<void()> completion = {});
    // Dismisses what the topmost ancestor presents (with everything above it), or the ancestor
    // itself when it was presented. With nothing to dismiss, or while a transition runs, nothing
    // happens and the completion does not run.
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = {});
    std::shared_ptr<ViewController> presentedViewController() const;
    std::shared_ptr<ViewController> presentingViewController() const;
    bool isBeingPresented() const;
    bool isBeingDismissed() const;
    ModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
    void setModalPresentationStyle(ModalPresentationStyle style) {
        modalPresentationStyle_ = style;
    }

    virtual InterfaceOrientationMask supportedInterfaceOrientations() const {
        return InterfaceOrientationMask::AllButUpsideDown;
    }
    virtual bool shouldAutorotate() const { return true; }
    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::Default; }

    // How far the status bar and a navigation bar reach over the view from the top, and a tab
    // bar from the bottom, measured against the view's place in its containers.
    LayoutGuide topLayoutGuide() const;
    LayoutGuide bottomLayoutGuide() const;
    bool automaticallyAdjustsScrollViewInsets() const {
        return automaticallyAdjustsScrollViewInsets_;
    }
    void setAutomaticallyAdjustsScrollViewInsets(bool adjusts) {
        automaticallyAdjustsScrollViewInsets_ = adjusts;
    }
    // When the controller adjusts, moves the insets of its scroll view (its view, else the view's
    // first subview) by the change in the layout guides' lengths, keeping a scroll view resting at
    // its top there; then the same for the children shown in its view. Containers call it after
    // placing a child's view.
    void updateScrollViewInsetsForLayoutGuides();

    // Next in the chain: the view's superview, else the parent controller.
    std::shared_ptr<Responder> nextResponder() const override;

    void viewWillMoveToWindow(const std::shared_ptr<Window>& newWindow) override;
    void viewDidMoveToWindow() override;
    std::string viewOwnerDescription() const override;

protected:
    enum class AppearanceState { Disappeared, Appearing, Appeared, Disappearing };

    AppearanceState appearanceState() const { return appearanceState_; }
    // Called after this controller's own viewWillAppear/viewWillDisappear (and viewDidAppear/
    // viewDidDisappear); the default forwards to the children whose views lie in this view when
    // shouldAutomaticallyForwardAppearanceMethods() answers true. Containers that manage their
    // children's appearance themselves replace them.
    virtual void beginChildAppearanceTransitions(bool isAppearing, bool animated);
    virtual void endChildAppearanceTransitions();
    // The dump's words for this controller: its class and title.
    virtual std::string controllerDescription() const;
    // Lays the view out now, so the layout calls come between will-appear and did-appear.
    void layoutViewIfLoaded();

private:
    friend class Window;

    static void windowRootDidChange(Window& window,
                                    const std::shared_ptr<ViewController>& previous);
    static void windowVisibilityDidChange(Window& window);
    // The controllers a visible window shows: its root and the presented chain above it, less
    // those a full-screen presentation covers.
    static std::vector<std::shared_ptr<ViewController>> shownInWindow(const Window& window);

    std::shared_ptr<ViewController> presentationContext() const;
    bool appearanceFollowsWindow() const;
    bool canPresent(const std::shared_ptr<ViewController>& presenter,
                    const std::shared_ptr<ViewController>& controller) const;
    void finishPresentation(const std::shared_ptr<ViewController>& presenter, bool covers,
                            const std::function<void()>& completion);
    void finishDismissal(const std::vector<std::shared_ptr<ViewController>>& dismissed,
                         const std::function<void()>& completion);

    std::shared_ptr<View> view_;
    std::weak_ptr<ViewController> parent_;
    std::vector<std::shared_ptr<ViewController>> children_;
    std::optional<std::string> title_;
    std::shared_ptr<NavigationItem> navigationItem_;
    std::shared_ptr<TabBarItem> tabBarItem_;
    std::string restorationIdentifier_;
    AppearanceState appearanceState_ = AppearanceState::Disappeared;
    bool appearanceAnimated_ = false;
    // Set when a move into or out of a window began a transition that the move's end finishes.
    bool windowEndsAppearance_ = false;
    std::shared_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenting_;
    bool beingPresented_ = false;
    bool beingDismissed_ = false;
    // Set on the presenter while a full-screen presentation has taken its view off the window.
    bool viewRemovedForPresentation_ = false;
    ModalPresentationStyle modalPresentationStyle_ = ModalPresentationStyle::FullScreen;
    bool automaticallyAdjustsScrollViewInsets_ = true;
    // The lengths of the layout guides last added to that scroll view's insets.
    EdgeInsets layoutGuideInsets_;
    std::weak_ptr<ScrollView> layoutGuideInsetsScrollView_;
};

} // namespace platform
