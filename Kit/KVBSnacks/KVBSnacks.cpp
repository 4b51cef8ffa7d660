/*
 * Turns requests to show or hide a snack bar into calls on one shared presenter, which makes a
 * window when a bar needs one and hands accepted views to it. The window asks back, as its data
 * source, how long a bar stays, how far down it rests and which touches it lets through; the last
 * two answers come from the navigation controllers among the tracked visible ones. Once the window
 * reports its last bar gone, the presenter lets go of it and the next request builds another. The
 * settings live in the presenter, so they outlast the windows.
 */
#include "Kit/KVBSnacks/KVBSnacks.h"

#include "Kit/KVBSnacks/KVBSnacksViewController.h"
#include "Kit/KVBSnacks/KVBSnacksWindow.h"
#include "Kit/KVBSnacks/UIApplication+JDWEXtensions.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/BarButton.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"

#include <algorithm>

std::shared_ptr<KVBSnacks> KVBSnacks::sharedInstance() {
    QV_ASSERT_MAIN_THREAD();
    // The initializer runs once, on the first call, and installs the controller tracking before
    // the presenter exists, so the inset and touch answers have a record to read.
    static const auto instance = [] {
        JDWEXtensions::installVisibleViewControllersTracking();
        return std::make_shared<KVBSnacks>();
    }();
    return instance;
}

// Passes an empty hide block. With the queue on, showing a view again this way while it waits or
// is on screen replaces the block it had, and the earlier block does not run.
void KVBSnacks::showSnackBarWithContentView(const std::shared_ptr<platform::View>& contentView) {
    sharedInstance()->show(contentView, {});
}

void KVBSnacks::showSnackBarWithContentViewHideBlock(
    const std::shared_ptr<platform::View>& contentView, HideBlock hideBlock) {
    sharedInstance()->show(contentView, std::move(hideBlock));
}

void KVBSnacks::hideActiveSnackBar() {
    sharedInstance()->hide();
}

bool KVBSnacks::snackBarsQueueEnabled() {
    return sharedInstance()->snackBarsQueueEnabled_;
}

void KVBSnacks::setSnackBarsQueueEnabled(bool enabled) {
    // Read at the next show request; bars already waiting in the window stay there when the queue
    // is turned off.
    sharedInstance()->snackBarsQueueEnabled_ = enabled;
}

double KVBSnacks::snackBarVisibilityDuration() {
    return sharedInstance()->snackBarVisibilityDuration_;
}

void KVBSnacks::setSnackBarVisibilityDuration(double duration) {
    // The window reads this when it starts a bar's timer, so a change reaches a bar still sliding
    // in but not one whose timer is already running.
    sharedInstance()->snackBarVisibilityDuration_ = duration;
}

double KVBSnacks::maxSupportedWindowLevel() {
    return sharedInstance()->maxSupportedWindowLevel_;
}

void KVBSnacks::setMaxSupportedWindowLevel(double level) {
    sharedInstance()->maxSupportedWindowLevel_ = level;
}

void KVBSnacks::show(const std::shared_ptr<platform::View>& contentView, HideBlock hideBlock) {
    // A window whose last bar is just sliding out has no visible bar, so a request at that moment
    // is accepted and reuses that window even with the queue off.
    if (snacksWindow_ && snacksWindow_->snackBarIsVisible() && !snackBarsQueueEnabled_) {
        // Dropped: the caller hears at once that its bar is not coming.
        if (hideBlock) hideBlock();
        return;
    }
    if (!snacksWindow_) {
        const auto info = platform::ApplicationInfo::shared();
        snacksWindow_ = KVBSnacksWindow::create({0, 0, info->screenWidth(), info->screenHeight()});
        snacksWindow_->setRootViewController(std::make_shared<KVBSnacksViewController>());
        // The window keeps both roles as weak pointers, so it and the presenter do not hold each
        // other alive.
        snacksWindow_->setSnacksDelegate(shared_from_this());
        snacksWindow_->setSnacksDatasource(shared_from_this());
        snacksWindow_->makeKeyAndVisible();
    }
    snacksWindow_->showSnackBarWithContentViewHideBlock(contentView, std::move(hideBlock));
}

void KVBSnacks::hide() {
    if (snacksWindow_) snacksWindow_->hideActiveSnackBarView();
}

double KVBSnacks::snacksWindowSnackBarVisibilityDuration(KVBSnacksWindow&) {
    return snackBarVisibilityDuration_;
}

// Takes the largest bottom edge among the navigation bars that qualify, in screen coordinates; 0
// when none does, which rests the bar at the top edge.
double KVBSnacks::snacksWindowSnackBarTopInset(KVBSnacksWindow& window) {
    double inset = 0;
    for (const auto& visible : JDWEXtensions::visibleViewControllers()) {
        auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(visible.lock());
        if (!navigation || navigation->isNavigationBarHidden()) continue;
        const auto& bar = navigation->navigationBar();
        // Only a bar with a way back is kept clear; the bar covers any other as it always has.
        auto screen = navigation->topViewController();
        const bool hasWayBack = bar->backButton() ||
                                (screen && !screen->navigationItem()->leftBarButtonItems().empty());
        if (!hasWayBack) continue;
        auto shownIn = bar->window();
        // Bars outside a window, in a hidden window or in the snack window itself must not push
        // the snack bar down.
        if (!shownIn || shownIn.get() == &window || shownIn->isHidden()) continue;
        const platform::Rect frame = bar->convertRectToView(bar->bounds(), nullptr);
        // The converted rectangle is relative to the navigation bar's own window, so that window's
        // origin is added to get a screen position.
        const double top = frame.origin.y + shownIn->frame().origin.y;
        // Only a bar across the top of the screen lies under a bar coming down from there.
        if (top > frame.size.height) continue;
        // For example, a navigation bar at 20 with a height of 44 gives an inset of 64.
        inset = std::max(inset, top + frame.size.height);
    }
    return inset;
}

bool KVBSnacks::snacksWindowPassesTouchAtPoint(const KVBSnacksWindow& window,
                                               platform::Point point) {
    // The point arrives in the snack window's coordinates and the ways back sit in other windows,
    // so both sides are compared in screen coordinates.
    const platform::Point onScreen = point + window.frame().origin;
    for (const auto& visible : JDWEXtensions::visibleViewControllers()) {
        auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(visible.lock());
        if (!navigation || navigation->isNavigationBarHidden()) continue;
        std::vector<std::shared_ptr<platform::View>> waysBack;
        if (auto back = navigation->navigationBar()->backButton()) waysBack.push_back(back);
        if (auto screen = navigation->topViewController())
            for (const auto& item : screen->navigationItem()->leftBarButtonItems())
                waysBack.push_back(item->view());
        // A left item may have no view, and a view may not be in a window; such entries are passed
        // over.
        for (const auto& view : waysBack) {
            auto shownIn = view ? view->window() : nullptr;
            if (!shownIn || shownIn.get() == &window || shownIn->isHidden() || view->isHidden())
                continue;
            const platform::Rect frame = view->convertRectToView(view->bounds(), nullptr);
            if (frame.offsetBy(shownIn->frame().origin.x, shownIn->frame().origin.y)
                    .contains(onScreen))
                return true;
        }
    }
    return false;
}

void KVBSnacks::snacksWindowDidHideLastSnackBar(KVBSnacksWindow& window) {
    // The presenter may hold the last strong reference, so this one keeps the window alive until
    // the method ends, after the reset below.
    auto keepAlive = window.sharedView();
    window.setHidden(true);
    // Dropped only if it is still the current window, so a report from another window leaves the
    // current one in place.
    if (snacksWindow_.get() == &window) snacksWindow_.reset();
}
