/*
 * Keeps a list of child controllers, one of them selected, and swaps the selected one's view in
 * beneath the tab bar. Taps arrive through tabBarDidSelectItem, which consults the delegate, while
 * selections in code skip it; both end in select. Appearance callbacks are forwarded by hand, to
 * the selected child when the container itself appears or disappears, and to the old and new child
 * when the selection changes.
 */
#include "Platform/UI/TabBarController.h"

#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/InvalidArgumentException.h"
#include "Platform/UI/LayoutContainerView.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarControllerDelegate.h"
#include "Platform/UI/TabBarItem.h"

#include <algorithm>
#include <utility>

namespace platform {

TabBarController::TabBarController() : tabBar_(std::make_shared<TabBar>()) {}

TabBarController::~TabBarController() = default;

void TabBarController::loadView() {
    const auto info = ApplicationInfo::shared();
    const Rect frame{0, 0, info->screenWidth(), info->screenHeight()};
    // The view's layout callback holds the controller weakly, because the controller owns the view
    // and a strong reference would make a cycle.
    std::weak_ptr<ViewController> weak = sharedController();
    auto view = std::make_shared<LayoutContainerView>(frame, [weak] {
        if (auto self = std::static_pointer_cast<TabBarController>(weak.lock()))
            self->layoutContainer();
    });
    // Added before the tab bar, so that the bar lies on top.
    if (selected_) view->addSubview(selected_->view());
    view->addSubview(tabBar_);
    tabBar_->setDelegate(std::static_pointer_cast<TabBarDelegate>(
        std::static_pointer_cast<TabBarController>(sharedController())));
    setView(view);
    layoutContainer();
}

// Puts the bar at the bottom edge (in bounds 568 high its y is 568 - 49 = 519) and lets the
// selected view fill the whole bounds, running under the bar. The scroll insets are updated after
// the frame is set.
void TabBarController::layoutContainer() {
    if (!isViewLoaded()) return;
    const Rect bounds = view()->bounds();
    tabBar_->setFrame({0, bounds.height() - TabBar::kHeight, bounds.width(), TabBar::kHeight});
    if (selected_ && selected_->isViewLoaded()) {
        selected_->view()->setFrame(bounds);
        selected_->updateScrollViewInsetsForLayoutGuides();
    }
}

void TabBarController::setViewControllers(
    std::vector<std::shared_ptr<ViewController>> viewControllers, bool) {
    QV_ASSERT_MAIN_THREAD();
    auto self = sharedController();
    const auto previous = std::exchange(controllers_, std::move(viewControllers));
    for (const auto& controller : controllers_) {
        // A controller kept from the old list is already a child and must not be told again that
        // it moved here.
        if (controller->parentViewController() == self) continue;
        addChildViewController(controller);
        controller->didMoveToParentViewController(self);
    }
    refreshTabBarItems();
    const bool keeps =
        std::find(controllers_.begin(), controllers_.end(), selected_) != controllers_.end();
    // Runs before the dropped controllers are detached, so that a dropped selection still gets its
    // disappearance callbacks and loses its view while it is a child.
    select(keeps ? selected_ : (controllers_.empty() ? nullptr : controllers_.front()));
    for (const auto& controller : previous) {
        if (std::find(controllers_.begin(), controllers_.end(), controller) != controllers_.end())
            continue;
        controller->willMoveToParentViewController(nullptr);
        controller->removeFromParentViewController();
    }
}

size_t TabBarController::selectedIndex() const {
    auto it = std::find(controllers_.begin(), controllers_.end(), selected_);
    return it == controllers_.end() ? kNotFound : static_cast<size_t>(it - controllers_.begin());
}

// An index out of range is ignored, whereas setSelectedViewController throws for a controller not
// in the list.
void TabBarController::setSelectedIndex(size_t index) {
    if (index < controllers_.size()) select(controllers_[index]);
}

void TabBarController::setSelectedViewController(
    const std::shared_ptr<ViewController>& viewController) {
    if (std::find(controllers_.begin(), controllers_.end(), viewController) == controllers_.end())
        throw InvalidArgumentException("Only a view controller in the tab bar controller's list of "
                                       "view controllers can be selected");
    select(viewController);
}

// The bar gets its items before the selected one, so the mark is set on the new buttons.
void TabBarController::refreshTabBarItems() {
    std::vector<std::shared_ptr<TabBarItem>> items;
    items.reserve(controllers_.size());
    for (const auto& controller : controllers_)
        items.push_back(controller->tabBarItem());
    tabBar_->setItems(std::move(items));
    tabBar_->setSelectedItem(selected_ ? selected_->tabBarItem() : nullptr);
}

void TabBarController::select(const std::shared_ptr<ViewController>& controller) {
    QV_ASSERT_MAIN_THREAD();
    // Done even when the selection stays the same, since the controller's item may have been
    // replaced.
    tabBar_->setSelectedItem(controller ? controller->tabBarItem() : nullptr);
    if (controller == selected_) return;
    const auto previous = std::exchange(selected_, controller);
    const auto state = appearanceState();
    // Children get callbacks here only while the container is on screen or coming on; otherwise
    // the new child gets them when the container appears.
    const bool shown = state == AppearanceState::Appeared || state == AppearanceState::Appearing;
    if (shown) {
        if (previous) previous->beginAppearanceTransition(false, false);
        if (controller) controller->beginAppearanceTransition(true, false);
    }
    if (isViewLoaded()) {
        // The old view is removed only if it is still in this container; it may have been moved
        // elsewhere.
        if (previous && previous->isViewLoaded() && previous->view()->superview() == view())
            previous->view()->removeFromSuperview();
        if (controller) {
            controller->view()->setFrame(view()->bounds());
            view()->insertSubviewBelowSubview(controller->view(), tabBar_);
            controller->updateScrollViewInsetsForLayoutGuides();
            // Laid out now, so that the view has its final layout before the appearance transition
            // ends.
            controller->view()->layoutIfNeeded();
        }
    }
    if (shown) {
        if (previous) previous->endAppearanceTransition();
        // While the container is still appearing, the new child's transition stays open and
        // endChildAppearanceTransitions finishes it.
        if (controller && state == AppearanceState::Appeared) controller->endAppearanceTransition();
    }
}

void TabBarController::tabBarDidSelectItem(TabBar&, const std::shared_ptr<TabBarItem>& item) {
    auto it = std::find_if(controllers_.begin(), controllers_.end(), [&](const auto& controller) {
        return controller->tabBarItem() == item;
    });
    if (it == controllers_.end()) return;
    auto self = std::static_pointer_cast<TabBarController>(sharedController());
    // Copied out of the list, because the delegate may change the controllers during the calls
    // below and invalidate the iterator.
    const auto controller = *it;
    auto delegate = this->delegate();
    // The delegate is asked about a tap on the already selected tab too, so a refusal also
    // prevents the pop to root.
    if (delegate && !delegate->tabBarControllerShouldSelectViewController(self, controller)) return;
    if (controller == selected_) {
        if (auto navigation = std::dynamic_pointer_cast<NavigationController>(controller))
            navigation->popToRootViewControllerAnimated(true);
    } else {
        select(controller);
    }
    if (delegate) delegate->tabBarControllerDidSelectViewController(self, controller);
}

void TabBarController::beginChildAppearanceTransitions(bool isAppearing, bool animated) {
    if (selected_) selected_->beginAppearanceTransition(isAppearing, animated);
}

void TabBarController::endChildAppearanceTransitions() {
    if (selected_) selected_->endAppearanceTransition();
}

} // namespace platform
