#include "Kit/KVBSnacks/KVBSnacks.h"

#include "Kit/KVBSnacks/KVBSnacksViewController.h"
#include "Kit/KVBSnacks/KVBSnacksWindow.h"
#include "Kit/KVBSnacks/UIApplication+JDWEXtensions.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/QVAssert.h"

std::shared_ptr<KVBSnacks> KVBSnacks::sharedInstance() {
    QV_ASSERT_MAIN_THREAD();
    static const auto instance = [] {
        JDWEXtensions::installVisibleViewControllersTracking();
        return std::make_shared<KVBSnacks>();
    }();
    return instance;
}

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
    sharedInstance()->snackBarsQueueEnabled_ = enabled;
}

double KVBSnacks::snackBarVisibilityDuration() {
    return sharedInstance()->snackBarVisibilityDuration_;
}

void KVBSnacks::setSnackBarVisibilityDuration(double duration) {
    sharedInstance()->snackBarVisibilityDuration_ = duration;
}

double KVBSnacks::maxSupportedWindowLevel() {
    return sharedInstance()->maxSupportedWindowLevel_;
}

void KVBSnacks::setMaxSupportedWindowLevel(double level) {
    sharedInstance()->maxSupportedWindowLevel_ = level;
}

void KVBSnacks::show(const std::shared_ptr<platform::View>& contentView, HideBlock hideBlock) {
    if (snacksWindow_ && snacksWindow_->snackBarIsVisible() && !snackBarsQueueEnabled_) {
        // Dropped: the caller hears at once that its bar is not coming.
        if (hideBlock) hideBlock();
        return;
    }
    if (!snacksWindow_) {
        const auto info = platform::ApplicationInfo::shared();
        snacksWindow_ = KVBSnacksWindow::create({0, 0, info->screenWidth(), info->screenHeight()});
        snacksWindow_->setRootViewController(std::make_shared<KVBSnacksViewController>());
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

void KVBSnacks::snacksWindowDidHideLastSnackBar(KVBSnacksWindow& window) {
    auto keepAlive = window.sharedView();
    window.setHidden(true);
    if (snacksWindow_.get() == &window) snacksWindow_.reset();
}
