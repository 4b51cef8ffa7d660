/*
 * Builds a card whose cover image view carries a transparent container, and the container carries
 * everything drawn over the cover. That split lets hiding and showing work on the container's
 * children without touching the picture. Layout goes from the bottom up: the title is fitted
 * first, the plate is placed above it, and the icon is pinned near the top. Measuring relies on
 * the heights that layout left behind.
 */
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVSyndicateView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UILabel+Frame.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVPlateView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

#include <algorithm>

std::shared_ptr<QVSyndicateView> QVSyndicateView::create(const platform::Rect& frame) {
    auto view = std::make_shared<QVSyndicateView>();
    view->setFrame(frame);
    view->mainImageView_ = QVFeedImageView::create();
    view->mainImageView_->placeHolderIconImageView()->setImage(
        platform::Image::imageNamed("iconLoadingSyndicate"));
    view->mainImageView_->imageView()->setContentMode(platform::ContentMode::ScaleAspectFill);
    view->addSubview(view->mainImageView_);
    view->containerView_ = std::make_shared<platform::View>();
    view->containerView_->setBackgroundColor(platform::Color::clearColor());
    view->mainImageView_->addSubview(view->containerView_);
    view->overlayView_ = std::make_shared<platform::View>();
    view->overlayView_->setBackgroundColor(
        ApplicationColors::qv_darkSkyBlueColor().withAlpha(0.85));
    // The first child of the container, so the tint covers the picture but stays beneath the
    // plate, the title and the icon.
    view->containerView_->addSubview(view->overlayView_);
    view->plateView_ = std::make_shared<QVPlateView>();
    view->containerView_->addSubview(view->plateView_);
    view->titleLabel_ = std::make_shared<platform::Label>();
    view->titleLabel_->setTextColor(platform::Color::whiteColor());
    view->titleLabel_->setFont(platform::Font::systemFontOfSize(16, platform::FontWeight::Medium));
    view->titleLabel_->setNumberOfLines(5);
    view->containerView_->addSubview(view->titleLabel_);
    view->handsShakeImageView_ =
        std::make_shared<platform::ImageView>(platform::Image::imageNamed("iconBannerSyndicate"));
    view->containerView_->addSubview(view->handsShakeImageView_);
    return view;
}

// Walks the container's direct children, so a view that an owner adds to the container fades with
// the rest.
void QVSyndicateView::setElementsAlpha(double alpha) {
    for (const auto& element : containerView_->subviews())
        element->setAlpha(alpha);
}

void QVSyndicateView::hideAllSubViewsButMainImageView() {
    setElementsAlpha(0);
}

void QVSyndicateView::showAllSubViewsButMainImageViewAnimated(bool animated) {
    if (!animated) return setElementsAlpha(1);
    // The animation block holds a strong pointer, so the card lives at least as long as the block
    // does.
    auto self = std::static_pointer_cast<QVSyndicateView>(sharedView());
    platform::View::animate(kFadeDuration, 0, platform::AnimationOptions::CurveEaseInOut,
                            [self] { self->setElementsAlpha(1); });
}

// Uses the title and plate heights from the latest layout, not ones measured for the given width.
// With a title of 60 and a plate of 24 the minimum is 184; at that height the plate's top is at
// 64, exactly where the icon ends.
platform::Size QVSyndicateView::sizeThatFits(platform::Size size) const {
    return {size.width,
            std::max(size.height, Frame::height(*titleLabel_) + Frame::height(*plateView_) + 100)};
}

// The title sits above the card's bottom edge in the card's own coordinates: the bounds height,
// so a card placed lower in its superview keeps its title inside.
void QVSyndicateView::layoutSubviews() {
    platform::View::layoutSubviews();
    const platform::Rect b = bounds();
    mainImageView_->setFrame(b);
    // Both are placed inside the image view, so they take its bounds, not its frame.
    overlayView_->setFrame(mainImageView_->bounds());
    containerView_->setFrame(mainImageView_->bounds());
    // The fitted height decides the title's y, so fitting comes first. In a 300 by 200 card the
    // title is fitted to a width of 268; if it comes out 60 high, its y is 200 - 60 - 24 = 116.
    Frame::sizeToFitWithFixedWidth(*titleLabel_, b.size.width - 2 * kSideMargin);
    Frame::setX(*titleLabel_, kSideMargin);
    Frame::setY(*titleLabel_, b.size.height - Frame::height(*titleLabel_) - kBottomMargin);
    // The plate does not resize itself when its title changes, so it is fitted before its size is
    // read. With the title at 116 and a height of 24, its y is 80.
    plateView_->sizeToFit();
    plateView_->setFrame({kSideMargin,
                          Frame::top(*titleLabel_) - Frame::height(*plateView_) - kPlateGap,
                          Frame::width(*plateView_), Frame::height(*plateView_)});
    handsShakeImageView_->setFrame({kSideMargin, kBottomMargin, kIconSide, kIconSide});
}
