/*
 * Drives a controller through loading its view, appearing, containment and modal presentation.
 * Appearance is a four-state machine moved by paired begin and end calls, which pass from parent
 * to child; windows, presentations and a child's own move into a window all feed the same pair.
 * Presentation state is kept on the topmost ancestor, so questions asked of a nested controller
 * climb there first. Presenting and dismissing each run in two halves: the first changes links and
 * views, the second ends the transitions, either at once or on a later main-queue turn. The layout
 * guides measure how far bars overlap the view and feed the scroll view insets.
 */
#include "Platform/UI/ViewController.h"

#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/DumpText.h"
#include "Platform/UI/InvalidArgumentException.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewControllerAppearanceObserver.h"
#include "Platform/UI/Window.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>
#include <utility>

namespace platform {

namespace {

// A function-local static is built on first use, so an observer registered during another object's
// static initialisation still finds the list ready.
std::vector<std::shared_ptr<ViewControllerAppearanceObserver>>& appearanceObservers() {
    static std::vector<std::shared_ptr<ViewControllerAppearanceObserver>> observers;
    return observers;
}

// typeid on a reference to a polymorphic object gives its dynamic type, so messages name the
// subclass and not ViewController.
std::string classNameOf(const ViewController& controller) {
    return DumpText::className(typeid(controller));
}

// The platform writes these refusals to the console and carries on.
void warn(const std::string& message) {
    std::fprintf(stderr, "Warning: %s\n", message.c_str());
}

// A null window counts as not visible, so leaving a window and moving into a hidden one are
// treated alike by the appearance code.
bool isVisible(const std::shared_ptr<Window>& window) {
    return window && !window->isHidden();
}

} // namespace

ViewController::ViewController() = default;

ViewController::~ViewController() = default;

// An override of loadView() must set a view before it calls view(): view_ is still null at that
// point, so the call would enter loadView() again.
std::shared_ptr<View> ViewController::view() {
    QV_ASSERT_MAIN_THREAD();
    if (!view_) {
        loadView();
        // An override of loadView() may return without setting a view; a plain one stands in, so
        // callers can use the result without a null check.
        if (!view_) setView(std::make_shared<View>());
        viewDidLoad();
    }
    return view_;
}

void ViewController::setView(std::shared_ptr<View> view) {
    if (view_ == view) return;
    // The old view lets go of this controller first, so a replaced view no longer reports its
    // window moves here.
    if (view_) view_->setViewDelegate({});
    view_ = std::move(view);
    // sharedController() needs a shared_ptr that already owns this object, so a view cannot be set
    // from a constructor.
    if (view_) view_->setViewDelegate(std::static_pointer_cast<ViewDelegate>(sharedController()));
}

void ViewController::loadView() {
    const auto info = ApplicationInfo::shared();
    setView(std::make_shared<View>(Rect{0, 0, info->screenWidth(), info->screenHeight()}));
}

void ViewController::addAppearanceObserver(
    std::shared_ptr<ViewControllerAppearanceObserver> observer) {
    QV_ASSERT_MAIN_THREAD();
    auto& observers = appearanceObservers();
    if (observer && std::find(observers.begin(), observers.end(), observer) == observers.end())
        observers.push_back(std::move(observer));
}

void ViewController::removeAppearanceObserver(
    const std::shared_ptr<ViewControllerAppearanceObserver>& observer) {
    QV_ASSERT_MAIN_THREAD();
    std::erase(appearanceObservers(), observer);
}

void ViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    QV_ASSERT_MAIN_THREAD();
    // Holds a reference for the whole call, because the callbacks below may drop the last outside
    // owner.
    auto self = sharedController();
    if (isAppearing) {
        if (appearanceState_ == AppearanceState::Appearing ||
            appearanceState_ == AppearanceState::Appeared)
            return;
        // Loads the view before the state changes, so viewDidLoad comes ahead of viewWillAppear
        // and the children's views can be tested against a loaded view.
        view();
        // The state is set before the callback, so a nested begin in the same direction from
        // viewWillAppear returns early. An opposite begin is accepted midway: Appearing can go
        // straight to Disappearing, and the next end then reports only the disappearance.
        appearanceState_ = AppearanceState::Appearing;
        appearanceAnimated_ = animated;
        viewWillAppear(animated);
    } else {
        if (appearanceState_ == AppearanceState::Disappearing ||
            appearanceState_ == AppearanceState::Disappeared)
            return;
        appearanceState_ = AppearanceState::Disappearing;
        // Remembered because the end call takes no flag; viewDidAppear and viewDidDisappear
        // receive the value given to the latest begin.
        appearanceAnimated_ = animated;
        viewWillDisappear(animated);
    }
    beginChildAppearanceTransitions(isAppearing, animated);
}

void ViewController::endAppearanceTransition() {
    QV_ASSERT_MAIN_THREAD();
    auto self = sharedController();
    if (appearanceState_ == AppearanceState::Appearing) {
        appearanceState_ = AppearanceState::Appeared;
        // Iterates over a copy, so an observer that adds or removes observers during the call does
        // not invalidate the loop. The change counts from the next notification.
        for (const auto& observer : std::vector(appearanceObservers()))
            observer->viewControllerDidAppear(self);
        viewDidAppear(appearanceAnimated_);
    } else if (appearanceState_ == AppearanceState::Disappearing) {
        appearanceState_ = AppearanceState::Disappeared;
        for (const auto& observer : std::vector(appearanceObservers()))
            observer->viewControllerDidDisappear(self);
        viewDidDisappear(appearanceAnimated_);
    } else {
        return;
    }
    endChildAppearanceTransitions();
}

// A child whose view is not loaded is skipped, so a parent's appearance does not force its
// children to load. The list is copied because a child's callback may add or remove children.
void ViewController::beginChildAppearanceTransitions(bool isAppearing, bool animated) {
    if (!shouldAutomaticallyForwardAppearanceMethods() || !view_) return;
    const auto children = children_;
    for (const auto& child : children) {
        if (child->view_ && child->view_->isDescendantOfView(view_.get()))
            child->beginAppearanceTransition(isAppearing, animated);
    }
}

void ViewController::endChildAppearanceTransitions() {
    if (!shouldAutomaticallyForwardAppearanceMethods() || !view_) return;
    const auto children = children_;
    for (const auto& child : children) {
        if (child->view_ && child->view_->isDescendantOfView(view_.get()))
            child->endAppearanceTransition();
    }
}

void ViewController::layoutViewIfLoaded() {
    if (view_) view_->layoutIfNeeded();
}

// A controller without a parent answers false: its transitions come from the window functions and
// from presenting or dismissing. A parent that turns forwarding off must drive its children
// itself.
bool ViewController::appearanceFollowsWindow() const {
    auto parent = parent_.lock();
    return parent && parent->shouldAutomaticallyForwardAppearanceMethods();
}

// Begins the transition for a child whose view moves while its parent is shown, and leaves
// viewDidMoveToWindow() to end it when nobody else will. If the parent is not shown, nothing
// begins here; the child hears from the parent's own transition later.
void ViewController::viewWillMoveToWindow(const std::shared_ptr<Window>& newWindow) {
    if (!appearanceFollowsWindow()) return;
    const auto parentState = parent_.lock()->appearanceState_;
    const bool wasShown = appearanceState_ == AppearanceState::Appeared ||
                          appearanceState_ == AppearanceState::Appearing;
    if (isVisible(newWindow) && !wasShown &&
        (parentState == AppearanceState::Appeared || parentState == AppearanceState::Appearing)) {
        beginAppearanceTransition(true, false);
        // With the parent still Appearing, its own endAppearanceTransition() reaches this child,
        // so the move must not end the child's transition early. With the parent already Appeared
        // no such call is coming, and the move has to finish it.
        windowEndsAppearance_ = parentState == AppearanceState::Appeared;
    } else if (!isVisible(newWindow) && wasShown) {
        beginAppearanceTransition(false, false);
        windowEndsAppearance_ = true;
    }
}

void ViewController::viewDidMoveToWindow() {
    // Reads and clears the flag in one step, so each transition begun by a move is ended once, and
    // a move that began none does nothing.
    if (!std::exchange(windowEndsAppearance_, false)) return;
    endAppearanceTransition();
}

// Leaves the old parent before joining the new one, so a child is listed by one parent at a time.
// Adding it again to the same parent changes nothing and sends no callback.
void ViewController::addChildViewController(const std::shared_ptr<ViewController>& child) {
    QV_ASSERT_MAIN_THREAD();
    QV_ASSERT(child && child.get() != this, "A controller cannot be its own child");
    auto self = sharedController();
    if (child->parentViewController() == self) return;
    if (child->parentViewController()) child->removeFromParentViewController();
    // Sent before the link is made, so inside the callback parentViewController() is still empty.
    child->willMoveToParentViewController(self);
    children_.push_back(child);
    child->parent_ = self;
}

void ViewController::removeFromParentViewController() {
    QV_ASSERT_MAIN_THREAD();
    auto parent = parent_.lock();
    if (!parent) return;
    // The parent's list may hold the last strong reference; without this one the erase could
    // destroy the object while it is still running.
    auto self = sharedController();
    std::erase(parent->children_, self);
    parent_.reset();
    didMoveToParentViewController(nullptr);
}

std::shared_ptr<NavigationController> ViewController::navigationController() const {
    for (auto ancestor = parent_.lock(); ancestor; ancestor = ancestor->parent_.lock()) {
        if (auto navigation = std::dynamic_pointer_cast<NavigationController>(ancestor))
            return navigation;
    }
    return nullptr;
}

std::shared_ptr<TabBarController> ViewController::tabBarController() const {
    for (auto ancestor = parent_.lock(); ancestor; ancestor = ancestor->parent_.lock()) {
        if (auto tabBar = std::dynamic_pointer_cast<TabBarController>(ancestor)) return tabBar;
    }
    return nullptr;
}

// Both accessors create their item when missing, so setting a title, even an empty optional,
// brings both items into being.
void ViewController::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    navigationItem()->setTitle(title_);
    tabBarItem()->setTitle(title_);
}

std::shared_ptr<NavigationItem> ViewController::navigationItem() {
    if (!navigationItem_) {
        navigationItem_ = std::make_shared<NavigationItem>();
        navigationItem_->setTitle(title_);
    }
    return navigationItem_;
}

std::shared_ptr<TabBarItem> ViewController::tabBarItem() {
    if (!tabBarItem_) {
        tabBarItem_ = std::make_shared<TabBarItem>();
        tabBarItem_->setTitle(title_);
    }
    return tabBarItem_;
}

// A null item is accepted: the next tabBarItem() call then makes a fresh one carrying the current
// title. The bar is refreshed only when some ancestor is a tab bar controller.
void ViewController::setTabBarItem(std::shared_ptr<TabBarItem> item) {
    tabBarItem_ = std::move(item);
    if (auto tabBarController = this->tabBarController()) tabBarController->refreshTabBarItems();
}

// Climbs parent links to the top. For a page inside a navigation controller inside a tab bar
// controller the answer is the tab bar controller, and the presentation links and flags are read
// from there. A controller without a parent is its own context.
std::shared_ptr<ViewController> ViewController::presentationContext() const {
    auto context = std::const_pointer_cast<ViewController>(
        std::static_pointer_cast<const ViewController>(shared_from_this()));
    while (auto parent = context->parent_.lock())
        context = parent;
    return context;
}

std::shared_ptr<ViewController> ViewController::presentedViewController() const {
    return presentationContext()->presented_;
}

std::shared_ptr<ViewController> ViewController::presentingViewController() const {
    return presentationContext()->presenting_.lock();
}

bool ViewController::isBeingPresented() const {
    return presentationContext()->beingPresented_;
}

bool ViewController::isBeingDismissed() const {
    return presentationContext()->beingDismissed_;
}

// Checks without changing anything. The presented_ link stays set from the start of a presentation
// until its dismissal finishes, so a second attempt in that span gets the first message; the
// second concerns a presenter that is itself coming or going.
bool ViewController::canPresent(const std::shared_ptr<ViewController>& presenter,
                                const std::shared_ptr<ViewController>& controller) const {
    const std::string attempt =
        "Attempt to present " + classNameOf(*controller) + " on " + classNameOf(*presenter);
    if (auto current = presenter->presented_) {
        warn(attempt + " which is already presenting " + classNameOf(*current));
        return false;
    }
    if (presenter->beingPresented_ || presenter->beingDismissed_) {
        warn(attempt + " while a presentation or dismiss is in progress");
        return false;
    }
    if (!presenter->view_ || !presenter->view_->window()) {
        warn(attempt + " whose view is not in the window hierarchy");
        return false;
    }
    return true;
}

void ViewController::presentViewController(const std::shared_ptr<ViewController>& controller,
                                           bool animated, std::function<void()> completion) {
    QV_ASSERT_MAIN_THREAD();
    if (!controller) return;
    // Tested before canPresent(), so an active controller throws even where the presenter would
    // have refused. A view that is loaded but in no window is accepted.
    if (controller->presenting_.lock() || controller->presented_ || controller->parent_.lock() ||
        (controller->view_ && controller->view_->window()))
        throw InvalidArgumentException(
            "Application tried to present modally an active controller " +
            classNameOf(*controller));
    auto presenter = presentationContext();
    if (!canPresent(presenter, controller)) return;

    // In a hidden window the presenter is not shown, so no transition begins and the later end
    // calls do nothing; windowVisibilityDidChange() sends the appearance once the window shows.
    const bool shown = presenter->appearanceState_ == AppearanceState::Appeared ||
                       presenter->appearanceState_ == AppearanceState::Appearing;
    const bool covers = controller->modalPresentationStyle_ == ModalPresentationStyle::FullScreen;
    presenter->presented_ = controller;
    controller->presenting_ = presenter;
    controller->beingPresented_ = true;
    if (shown) {
        // Only a full-screen presentation makes the presenter disappear; under the other styles it
        // stays Appeared and its view stays in place.
        if (covers) presenter->beginAppearanceTransition(false, animated);
        controller->beginAppearanceTransition(true, animated);
    }
    auto window = presenter->view_->window();
    auto view = controller->view();
    view->setFrame(window->bounds());
    window->addSubview(view);
    // Laid out before the finish step, so layout happens between viewWillAppear and viewDidAppear.
    view->layoutIfNeeded();
    // The closure owns both controllers, which keeps them alive until a queued finish has run.
    auto finish = [controller, presenter, covers, completion = std::move(completion)] {
        controller->finishPresentation(presenter, covers, completion);
    };
    if (animated)
        DispatchQueue::main()->async(std::move(finish));
    else
        finish();
}

void ViewController::finishPresentation(const std::shared_ptr<ViewController>& presenter,
                                        bool covers, const std::function<void()>& completion) {
    // Cleared first, so viewDidAppear and the completion already see isBeingPresented() as false.
    beingPresented_ = false;
    endAppearanceTransition();
    if (covers) {
        presenter->endAppearanceTransition();
        // The presenter's view goes only after its transition has ended. The flag records that it
        // was taken out, and the dismissal relies on it to know whether to put the view back.
        if (presenter->view_ && presenter->view_->superview()) {
            presenter->view_->removeFromSuperview();
            presenter->viewRemovedForPresentation_ = true;
        }
    }
    if (completion) completion();
}

void ViewController::dismissViewControllerAnimated(bool animated,
                                                   std::function<void()> completion) {
    QV_ASSERT_MAIN_THREAD();
    auto context = presentationContext();
    // What the context presents wins over the context itself. If A presents B and B presents C, a
    // call on B dismisses C alone, a call on A dismisses B and C, and a call on C dismisses C.
    auto target = context->presented_ ? context->presented_
                                      : (context->presenting_.lock() ? context : nullptr);
    if (!target) return;
    auto presenter = target->presenting_.lock();
    std::vector<std::shared_ptr<ViewController>> dismissed;
    for (auto controller = target; controller; controller = controller->presented_)
        dismissed.push_back(controller);
    // The whole chain is checked before the first flag is set, so a refusal leaves every
    // controller as it was.
    for (const auto& controller : dismissed) {
        if (controller->beingPresented_ || controller->beingDismissed_) {
            warn("Attempt to dismiss " + classNameOf(*target) +
                 " while a presentation or dismiss is in progress");
            return;
        }
    }
    for (const auto& controller : dismissed)
        controller->beingDismissed_ = true;

    const auto& top = dismissed.back();
    auto window = top->view_ ? top->view_->window() : nullptr;
    // Runs from the topmost controller down, so the one in front is told first.
    for (auto it = dismissed.rbegin(); it != dismissed.rend(); ++it)
        (*it)->beginAppearanceTransition(false, animated);
    const bool uncovers = presenter->viewRemovedForPresentation_;
    if (uncovers && window) {
        presenter->viewRemovedForPresentation_ = false;
        presenter->view_->setFrame(window->bounds());
        // A root's view goes to the very back of the window. Another presenter goes just below the
        // topmost dismissed view, so it stays hidden behind that view until the finish step
        // removes it.
        if (window->rootViewController() == presenter)
            window->insertSubviewAtIndex(presenter->view_, 0);
        else
            window->insertSubviewBelowSubview(presenter->view_, top->view_);
        // In a hidden window the view is put back without appearance calls; those come when the
        // window is shown.
        if (isVisible(window)) {
            presenter->beginAppearanceTransition(true, animated);
            presenter->layoutViewIfLoaded();
        }
    }
    auto finish = [presenter, dismissed, completion = std::move(completion)] {
        presenter->finishDismissal(dismissed, completion);
    };
    if (animated)
        DispatchQueue::main()->async(std::move(finish));
    else
        finish();
}

// Runs on the presenter. Its own end comes first and does nothing if its view was never covered,
// since it is then still Appeared. The dismissed list holds strong references, so clearing the
// presented_ links inside the loop does not destroy a controller midway.
void ViewController::finishDismissal(const std::vector<std::shared_ptr<ViewController>>& dismissed,
                                     const std::function<void()>& completion) {
    endAppearanceTransition();
    for (auto it = dismissed.rbegin(); it != dismissed.rend(); ++it) {
        const auto& controller = *it;
        if (controller->view_) controller->view_->removeFromSuperview();
        controller->beingDismissed_ = false;
        controller->viewRemovedForPresentation_ = false;
        controller->presented_.reset();
        controller->presenting_.reset();
        controller->endAppearanceTransition();
    }
    presented_.reset();
    if (completion) completion();
}

std::vector<std::shared_ptr<ViewController>> ViewController::shownInWindow(const Window& window) {
    std::vector<std::shared_ptr<ViewController>> shown;
    for (auto controller = window.rootViewController(); controller;
         controller = controller->presented_) {
        // With root A, full-screen B on A, and C on B in another style, A is dropped when B is
        // reached and the result is B, C. A root has no presenter, so its own style does not
        // count.
        if (controller->modalPresentationStyle_ == ModalPresentationStyle::FullScreen &&
            controller->presenting_.lock())
            shown.clear();
        shown.push_back(controller);
    }
    return shown;
}

void ViewController::windowRootDidChange(Window& window,
                                         const std::shared_ptr<ViewController>& previous) {
    const bool visible = !window.isHidden();
    // The old root starts to disappear while its view is still in place and finishes after the
    // swap. Only then does the new root begin, so the two sequences do not interleave. In a hidden
    // window the views are swapped without appearance calls.
    if (previous && visible) previous->beginAppearanceTransition(false, false);
    auto root = window.rootViewController();
    window.setRootView(root ? root->view() : nullptr);
    if (previous && visible) previous->endAppearanceTransition();
    if (!root || !visible) return;
    root->beginAppearanceTransition(true, false);
    window.layoutIfNeeded();
    root->endAppearanceTransition();
}

void ViewController::windowVisibilityDidChange(Window& window) {
    const bool visible = !window.isHidden();
    // The list is taken once, so the controllers that get a begin are the same ones that get an
    // end, even if a callback presents or dismisses something.
    const auto shown = shownInWindow(window);
    for (const auto& controller : shown)
        controller->beginAppearanceTransition(visible, false);
    if (visible) window.layoutIfNeeded();
    for (const auto& controller : shown)
        controller->endAppearanceTransition();
}

// Takes the bar's bottom edge minus the view's top edge, never below zero. With a bar ending at
// 64, a view starting at 0 gets 64, and one starting at 64 or lower down gets 0. A view that is
// not loaded, or lies outside the navigation controller's view, is measured as if it started at 0.
LayoutGuide ViewController::topLayoutGuide() const {
    double barBottom = ApplicationInfo::shared()->statusBarHeight();
    std::shared_ptr<const View> reference;
    if (auto navigation = navigationController();
        navigation && navigation->isViewLoaded() && !navigation->isNavigationBarHidden()) {
        reference = navigation->view_;
        barBottom = navigation->navigationBar()->frame().maxY();
    }
    double top = 0;
    if (view_ && (!reference || view_->isDescendantOfView(reference.get())))
        top = view_->convertRectToView(view_->bounds(), reference).minY();
    return {std::max(0.0, barBottom - top)};
}

// Mirrors the top guide: with a tab bar starting at 431, a view ending at 480 gets 49 and one
// ending at 431 gets 0. A view that is not loaded or not inside the tab bar controller's view gets
// the bar's full height.
LayoutGuide ViewController::bottomLayoutGuide() const {
    auto tabBarController = this->tabBarController();
    if (!tabBarController || !tabBarController->isViewLoaded()) return {};
    auto tabBar = tabBarController->tabBar();
    if (tabBar->isHidden()) return {};
    const auto& reference = tabBarController->view_;
    if (!view_ || !view_->isDescendantOfView(reference.get())) return {tabBar->frame().height()};
    const double bottom = view_->convertRectToView(view_->bounds(), reference).maxY();
    return {std::max(0.0, bottom - tabBar->frame().minY())};
}

void ViewController::updateScrollViewInsetsForLayoutGuides() {
    if (!view_) return;
    auto scrollView = std::dynamic_pointer_cast<ScrollView>(view_);
    // A child's view first in this view is that child's to adjust.
    if (!scrollView && !view_->subviews().empty() &&
        std::none_of(children_.begin(), children_.end(),
                     [&](const auto& child) { return child->view_ == view_->subviews().front(); }))
        scrollView = std::dynamic_pointer_cast<ScrollView>(view_->subviews().front());
    if (automaticallyAdjustsScrollViewInsets_ && scrollView) {
        // What was added earlier counts only for the same scroll view; a new one starts from zero
        // and receives the full lengths.
        const EdgeInsets applied = layoutGuideInsetsScrollView_.lock() == scrollView
                                       ? layoutGuideInsets_
                                       : EdgeInsets::zero();
        const EdgeInsets wanted{topLayoutGuide().length, 0, bottomLayoutGuide().length, 0};
        if (wanted != applied) {
            // Moves insets by the difference, so what others have added survives. With 20 applied,
            // 64 wanted and a top inset of 30, the new inset is 30 + 44 = 74, and the 10 that did
            // not come from the guide is kept.
            auto moved = [&](EdgeInsets insets) {
                insets.top += wanted.top - applied.top;
                insets.bottom += wanted.bottom - applied.bottom;
                return insets;
            };
            const EdgeInsets before = scrollView->contentInset();
            // Must be read before the inset changes. In the same example an offset of -30 rests at
            // the top and becomes -74; a list scrolled elsewhere keeps its offset.
            const bool restsAtTop = scrollView->contentOffset().y == -before.top;
            scrollView->setContentInset(moved(before));
            scrollView->setScrollIndicatorInsets(moved(scrollView->scrollIndicatorInsets()));
            if (restsAtTop)
                scrollView->setContentOffset(
                    {scrollView->contentOffset().x, -scrollView->contentInset().top});
        }
        layoutGuideInsets_ = wanted;
        layoutGuideInsetsScrollView_ = scrollView;
    }
    // Children are visited even when this controller does not adjust, since each has its own
    // setting.
    for (const auto& child : children_) {
        if (child->view_ && child->view_->isDescendantOfView(view_.get()))
            child->updateScrollViewInsetsForLayoutGuides();
    }
}

std::shared_ptr<Responder> ViewController::nextResponder() const {
    if (view_) {
        if (auto superview = view_->superview()) return superview;
    }
    return parent_.lock();
}

std::string ViewController::controllerDescription() const {
    std::string text = "vc=" + classNameOf(*this);
    if (title_) text += " title=" + DumpText::quoted(*title_);
    return text;
}

std::string ViewController::viewOwnerDescription() const {
    return controllerDescription();
}

} // namespace platform
