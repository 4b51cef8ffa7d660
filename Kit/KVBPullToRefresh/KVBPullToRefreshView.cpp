/*
 * Stacks a progress view over a loader in one box as wide as the view, and keeps the loader
 * spinning by starting it from layout whenever it is found idle.
 */
#include "Kit/KVBPullToRefresh/KVBPullToRefreshView.h"

#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Kit/KVBPullToRefresh/KVBProgressView.h"

namespace {

constexpr double kBoxTop = 16;
constexpr double kBoxHeight = 28;

} // namespace

KVBPullToRefreshView::KVBPullToRefreshView() : KVBPullToRefreshView(platform::Rect::zero()) {}

KVBPullToRefreshView::KVBPullToRefreshView(const platform::Rect& frame)
    : View(frame), progressView_(std::make_shared<KVBProgressView>()),
      loaderView_(std::make_shared<KVBLoaderView>()) {
    setClipsToBounds(true);
    loaderView_->setHidden(true);
    // Added first so that the progress view, given the same frame, lies on top.
    addSubview(loaderView_);
    addSubview(progressView_);
}

void KVBPullToRefreshView::layoutSubviews() {
    const platform::Rect box{0, kBoxTop, bounds().width(), kBoxHeight};
    loaderView_->setFrame(box);
    progressView_->setFrame(box);
    if (!loaderView_->isAnimating()) loaderView_->startAnimating();
}
