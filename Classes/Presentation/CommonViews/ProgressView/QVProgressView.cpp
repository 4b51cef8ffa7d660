/*
 * Draws progress as the width of a solid view inside the translucent track. Setting a value stores
 * it and forces a layout pass, and layoutSubviews turns it into a width: 0.25 on a track 200 wide
 * gives 50.
 */
#include "Classes/Presentation/CommonViews/ProgressView/QVProgressView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"

QVProgressView::QVProgressView(const platform::Rect& frame)
    : platform::View(frame), activeView_(std::make_shared<platform::View>()) {
    activeView_->setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor());
    addSubview(activeView_);
    setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor().withAlpha(0.3));
}

void QVProgressView::setProgressAnimated(double progress, bool animated) {
    progress_ = progress;
    const auto relayout = [this] {
        // The layout must run inside the animation block, as the frame change is animated only if
        // it happens there.
        setNeedsLayout();
        layoutIfNeeded();
    };
    if (animated)
        platform::View::animate(kAnimationDuration, relayout);
    else
        relayout();
}

void QVProgressView::layoutSubviews() {
    platform::View::layoutSubviews();
    const platform::Rect b = bounds();
    activeView_->setFrame({0, 0, progress_ * b.size.width, b.size.height});
}
