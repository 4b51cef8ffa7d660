/*
 * Makes the loader once and fits it to the bounds at each layout.
 */
#include "Kit/KVBPullToRefresh/KVBInfiniteScrollControlView.h"

#include "Kit/KVBPullToRefresh/KVBLoaderView.h"

namespace {

constexpr double kLoaderInset = 16;

} // namespace

KVBInfiniteScrollControlView::KVBInfiniteScrollControlView()
    : KVBInfiniteScrollControlView(platform::Rect::zero()) {}

KVBInfiniteScrollControlView::KVBInfiniteScrollControlView(const platform::Rect& frame)
    : View(frame), loaderView_(std::make_shared<KVBLoaderView>()) {
    addSubview(loaderView_);
}

void KVBInfiniteScrollControlView::layoutSubviews() {
    // A view 60 points high leaves the loader 28 points, 16 being taken off both top and bottom.
    loaderView_->setFrame(bounds().insetBy(kLoaderInset, kLoaderInset));
}
