/*
 * Runs the loader in the control's view when loading starts and hands the end of loading to the
 * delegate. The two ways of ending differ only in whether the delegate is asked to animate.
 */
#include "Kit/KVBPullToRefresh/KVBInfiniteScrollRefreshControl.h"

#include "Kit/KVBPullToRefresh/KVBInfiniteScrollControlView.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlDelegate.h"

KVBInfiniteScrollRefreshControl::KVBInfiniteScrollRefreshControl() {
    setView(std::make_shared<KVBInfiniteScrollControlView>());
}

std::shared_ptr<KVBInfiniteScrollControlView>
KVBInfiniteScrollRefreshControl::infiniteScrollView() const {
    // Unchecked cast: it holds while the view is the one set in the constructor or another of that
    // type.
    return std::static_pointer_cast<KVBInfiniteScrollControlView>(view());
}

void KVBInfiniteScrollRefreshControl::refreshControlShowWithProgress(double) {}

void KVBInfiniteScrollRefreshControl::startLoading() {
    setIsLoading(true);
    auto view = infiniteScrollView();
    view->setHidden(false);
    if (!view->loaderView()->isAnimating()) view->loaderView()->startAnimating();
}

void KVBInfiniteScrollRefreshControl::endLoading() {
    // The delegate still sees isLoading as true during this call; the flag is cleared afterwards,
    // with or without a delegate.
    if (auto delegate = this->delegate())
        delegate->refreshControlDidStopAnimatingAnimated(*this, true);
    setIsLoading(false);
}

void KVBInfiniteScrollRefreshControl::endLoadingNow() {
    if (auto delegate = this->delegate())
        delegate->refreshControlDidStopAnimatingAnimated(*this, false);
    setIsLoading(false);
}
