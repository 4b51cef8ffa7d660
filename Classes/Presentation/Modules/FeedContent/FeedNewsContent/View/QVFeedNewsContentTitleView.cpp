/*
 * Shows one of two titles in a clipped strip and slides between them vertically. The flag
 * topLabelHidden_ is the single source of the position: layoutSubviews derives both label frames
 * from it, and slide changes it and then forces a layout. The two show methods return early when
 * their label is already the visible one.
 */
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentTitleView.h"

#include "Platform/UI/Label.h"

#include <algorithm>

QVFeedNewsContentTitleView::QVFeedNewsContentTitleView()
    : topLabel_(std::make_shared<platform::Label>()),
      bottomLabel_(std::make_shared<platform::Label>()) {
    // The label that is not showing sits just above or below the bounds, and clipping is what
    // keeps it out of sight.
    setClipsToBounds(true);
    for (const auto& label : {topLabel_, bottomLabel_}) {
        label->setNumberOfLines(1);
        label->setTextAlignment(platform::TextAlignment::Center);
        label->setFont(platform::Font::systemFontOfSize(14));
        label->setTextColor(platform::Color::blackColor().withAlpha(0.3));
    }
}

// Each title at its whole width, not the width the previous one left: the bar keeps the view
// within its room.
platform::Size QVFeedNewsContentTitleView::sizeThatFits(platform::Size size) const {
    const auto top = topLabel_->sizeThatFits({0, size.height});
    const auto bottom = bottomLabel_->sizeThatFits({0, size.height});
    return {std::max(top.width, bottom.width), std::max(top.height, bottom.height)};
}

void QVFeedNewsContentTitleView::layoutSubviews() {
    platform::View::layoutSubviews();
    // The labels join the view on the first layout pass; later passes find a superview and skip
    // this.
    if (!topLabel_->superview()) {
        addSubview(topLabel_);
        addSubview(bottomLabel_);
    }
    const auto size = bounds().size;
    const auto top = topLabel_->sizeThatFits(size);
    // In a view 200 by 44, a top label 60 wide starts at x = 70. Shown, it lies at y = 0 with the
    // bottom label at 44; hidden, it moves to -44 and the bottom label to 0.
    topLabel_->setFrame(
        {(size.width - top.width) / 2, topLabelHidden_ ? -size.height : 0, top.width, size.height});
    const auto bottom = bottomLabel_->sizeThatFits(size);
    bottomLabel_->setFrame({(size.width - bottom.width) / 2,
                            topLabel_->frame().origin.y + size.height, bottom.width, size.height});
}

void QVFeedNewsContentTitleView::showTopLabelAnimated(bool animated) {
    if (!topLabelHidden_) return;
    slide(false, animated);
}

void QVFeedNewsContentTitleView::showBottomLabelAnimated(bool animated) {
    if (topLabelHidden_) return;
    slide(true, animated);
}

void QVFeedNewsContentTitleView::slide(bool topHidden, bool animated) {
    // Set before the change runs, because the layout inside it reads the flag.
    topLabelHidden_ = topHidden;
    auto change = [this, topHidden] {
        topLabel_->setAlpha(topHidden ? 0 : 1);
        bottomLabel_->setAlpha(topHidden ? 1 : 0);
        // Laying out inside the change makes the new frames part of the animation; left to a later
        // pass, only the fade would be animated.
        setNeedsLayout();
        layoutIfNeeded();
    };
    if (animated)
        platform::View::animate(kSlideDuration, change);
    else
        change();
}
