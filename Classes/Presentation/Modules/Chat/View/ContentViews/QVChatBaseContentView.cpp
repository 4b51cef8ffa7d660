/*
 * Draws a shadowed card that reacts to touch and can carry a loading view on top. A touch turns
 * the highlight on, and its end turns it off and reports to the delegate.
 */
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentViewDelegate.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Layer.h"

QVChatBaseContentView::QVChatBaseContentView(const platform::Rect& frame) : View(frame) {
    setBackgroundColor(platform::Color::whiteColor());
    layer()->setShadowColor(platform::Color::blackColor());
    layer()->setShadowOffset({0, 1});
    layer()->setShadowRadius(2);
    layer()->setShadowOpacity(0.2);
}

void QVChatBaseContentView::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    setBackgroundColor(highlighted ? ApplicationColors::qv_imagePlaceholderColor()
                                   : platform::Color::whiteColor());
}

void QVChatBaseContentView::showLoading() {
    // The pointer doubles as the loading flag, so repeated calls add nothing.
    if (loaderView_) return;
    loaderView_ = std::make_shared<QVLoaderView>();
    loaderView_->startAnimating();
    addSubview(loaderView_);
    setNeedsLayout();
}

void QVChatBaseContentView::hideLoading() {
    if (!loaderView_) return;
    loaderView_->stopAnimating();
    loaderView_->removeFromSuperview();
    // Dropping the view lets a later showLoading build a fresh one.
    loaderView_.reset();
}

void QVChatBaseContentView::layoutSubviews() {
    View::layoutSubviews();
    // An explicit shadow path does not follow the layer's size, so it is rebuilt on each layout;
    // otherwise the shadow would keep the old outline.
    layer()->setShadowPath(platform::BezierPath::pathWithRect(bounds()));
    if (loaderView_) loaderView_->setFrame(bounds());
}

void QVChatBaseContentView::touchesBegan(const Touches&) {
    setHighlighted(true);
}

void QVChatBaseContentView::touchesEnded(const Touches&) {
    setHighlighted(false);
    if (auto target = delegate.lock()) target->chatContentViewDidRequestContent(*this);
}

// Clears the highlight without a report, since a cancelled touch is not a tap.
void QVChatBaseContentView::touchesCancelled(const Touches&) {
    setHighlighted(false);
}
