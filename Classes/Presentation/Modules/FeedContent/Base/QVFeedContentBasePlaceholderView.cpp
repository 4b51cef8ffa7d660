/*
 * Keeps a loader running in step with the view's place in the hierarchy and its hidden flag. The
 * loader is created with the view but added as a subview by whichever method first needs it, so
 * each of them checks for a superview.
 */
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePlaceholderView.h"

#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"

QVFeedContentBasePlaceholderView::QVFeedContentBasePlaceholderView(const platform::Rect& frame)
    : platform::View(frame), loaderView_(std::make_shared<QVLoaderView>()) {}

void QVFeedContentBasePlaceholderView::setShouldShowLoader(bool shouldShowLoader) {
    shouldShowLoader_ = shouldShowLoader;
    if (!loaderView_->superview()) addSubview(loaderView_);
    loaderView_->setHidden(!shouldShowLoader);
}

void QVFeedContentBasePlaceholderView::startAnimating() {
    if (!loaderView_->superview()) addSubview(loaderView_);
    // A detached view does not start its loader; didMoveToSuperview asks again once it is
    // attached. The isAnimating check keeps repeated calls from restarting it.
    if (loaderView_->isAnimating() || !superview()) return;
    loaderView_->startAnimating();
}

void QVFeedContentBasePlaceholderView::stopAnimating() {
    loaderView_->stopAnimating();
}

void QVFeedContentBasePlaceholderView::setHidden(bool hidden) {
    platform::View::setHidden(hidden);
    if (hidden)
        stopAnimating();
    else
        startAnimating();
}

void QVFeedContentBasePlaceholderView::layoutSubviews() {
    platform::View::layoutSubviews();
    if (!loaderView_->superview()) addSubview(loaderView_);
    loaderView_->setFrame(bounds());
}

void QVFeedContentBasePlaceholderView::didMoveToSuperview() {
    if (superview())
        startAnimating();
    else
        stopAnimating();
}
