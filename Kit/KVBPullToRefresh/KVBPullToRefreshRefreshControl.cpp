/*
 * Switches the control's view between the ring, which follows the pull, and the loader. The list
 * reports the pull through refreshControlShowWithProgress, startLoading brings in the loader, and
 * both ways of ending only notify the delegate.
 */
#include "Kit/KVBPullToRefresh/KVBPullToRefreshRefreshControl.h"

#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Kit/KVBPullToRefresh/KVBProgressView.h"
#include "Kit/KVBPullToRefresh/KVBPullToRefreshView.h"
#include "Kit/KVBPullToRefresh/KVBRefreshControlDelegate.h"

namespace {

// The ring never closes: at the activation distance it shows 0.9 of a turn.
constexpr double kRingShare = 0.9;

} // namespace

KVBPullToRefreshRefreshControl::KVBPullToRefreshRefreshControl() {
    auto view = std::make_shared<KVBPullToRefreshView>();
    view->setHidden(true);
    setView(view);
    // Must follow setView, because setEnabled uses the view.
    setEnabled(true);
}

std::shared_ptr<KVBPullToRefreshView> KVBPullToRefreshRefreshControl::pullToRefreshView() const {
    return std::static_pointer_cast<KVBPullToRefreshView>(view());
}

void KVBPullToRefreshRefreshControl::refreshControlShowWithProgress(double progress) {
    auto view = pullToRefreshView();
    // Half the distance shows 0.45 of a turn. The ring clamps its value to 0..1, so longer pulls
    // cannot overfill it.
    view->progressView()->setProgress(kRingShare * progress);
    // While loading, the loader stays whatever the progress; hiding it would stop its turning.
    const bool ringShown = progress < 1 && !isLoading();
    view->progressView()->setHidden(!ringShown);
    view->loaderView()->setHidden(ringShown);
}

void KVBPullToRefreshRefreshControl::startLoading() {
    setIsLoading(true);
    auto view = pullToRefreshView();
    view->setHidden(false);
    view->loaderView()->startAnimating();
    view->loaderView()->setHidden(false);
    view->progressView()->setHidden(true);
}

// Unlike the infinite-scroll control, this one leaves isLoading as it is, so the delegate has to
// clear it.
void KVBPullToRefreshRefreshControl::endLoading() {
    if (auto delegate = this->delegate())
        delegate->refreshControlDidStopAnimatingAnimated(*this, true);
}

void KVBPullToRefreshRefreshControl::endLoadingNow() {
    if (auto delegate = this->delegate())
        delegate->refreshControlDidStopAnimatingAnimated(*this, false);
}

void KVBPullToRefreshRefreshControl::setEnabled(bool enabled) {
    KVBBaseRefreshControl::setEnabled(enabled);
    view()->setHidden(!enabled);
}
