/*
 * Shows an event as a picture with a shaded overlay, a plate, a title and a line for date and
 * place. The picture holds a clear container, and the container holds the rest, so the texts can
 * fade while the picture stays. Layout works down from the plate to the title and up from the
 * bottom edge to the date. The measuring methods read the frames that layout leaves behind.
 */
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVEventView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UILabel+Frame.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVPlateView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/AnimationOptions.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

#include <algorithm>

namespace {

// Both texts are white to stand out on the overlay; lines caps how far each may wrap.
std::shared_ptr<platform::Label> eventViewLabel(double fontSize, platform::FontWeight weight,
                                                int64_t lines) {
    auto label = std::make_shared<platform::Label>();
    label->setTextColor(platform::Color::whiteColor());
    label->setFont(platform::Font::systemFontOfSize(fontSize, weight));
    label->setNumberOfLines(lines);
    return label;
}

} // namespace

// Builds the whole view tree. Layout, fading and measuring dereference the pointers filled in
// here, so a view has to come from this method before it is used.
std::shared_ptr<QVEventView> QVEventView::create(const platform::Rect& frame) {
    auto view = std::make_shared<QVEventView>();
    view->setFrame(frame);
    view->mainImageView_ = QVFeedImageView::create();
    view->mainImageView_->setPlaceholderImage(platform::Image::imageNamed("iconLoadingEvent"));
    view->mainImageView_->imageView()->setContentMode(platform::ContentMode::ScaleAspectFill);
    view->mainImageView_->setClipsToBounds(true);
    view->addSubview(view->mainImageView_);
    view->containerView_ = std::make_shared<platform::View>();
    view->containerView_->setBackgroundColor(platform::Color::clearColor());
    view->mainImageView_->addSubview(view->containerView_);
    view->overlayImageView_ =
        std::make_shared<platform::ImageView>(platform::Image::imageNamed("imgEventOverlay"));
    // Added first, so the overlay lies beneath the plate and the labels.
    view->containerView_->addSubview(view->overlayImageView_);
    view->plateView_ = std::make_shared<QVPlateView>();
    view->plateView_->setColor(ApplicationColors::qv_orangeColor());
    view->plateView_->setTitle(QVLocalizedString("Featured"));
    view->containerView_->addSubview(view->plateView_);
    view->titleLabel_ = eventViewLabel(18, platform::FontWeight::Semibold, 7);
    view->containerView_->addSubview(view->titleLabel_);
    view->datePlaceLabel_ = eventViewLabel(12, platform::FontWeight::Regular, 2);
    view->containerView_->addSubview(view->datePlaceLabel_);
    return view;
}

// Includes a gap of 8 below the picture, so a picture ending at 200 gives 208.
double QVEventView::viewHeight() const {
    return Frame::bottom(*mainImageView_) + 8;
}

// Fades the container's children one by one and leaves the container's own alpha alone;
// showAllSubViewsButMainImageViewAnimated restores the same set.
void QVEventView::hideAllSubViewsButMainImageView() {
    for (const auto& subview : containerView_->subviews())
        subview->setAlpha(0);
}

void QVEventView::showAllSubViewsButMainImageViewAnimated(bool animated) {
    // Captures the container's shared pointer and not this, so the block holds what it needs even
    // if it runs after the event view is gone.
    const auto show = [container = containerView_] {
        for (const auto& subview : container->subviews())
            subview->setAlpha(1);
    };
    if (animated)
        platform::View::animate(kFadeDuration, 0, platform::AnimationOptions::CurveEaseInOut, show);
    else
        show();
}

// The title's bottom and the date's height come from the latest layout pass, not from the width
// passed in, so lay the view out at its final width first. One bottomInset lies below the date and
// the other keeps it clear of the title. The proposed height acts as a minimum.
platform::Size QVEventView::sizeThatFits(platform::Size size) const {
    return {size.width,
            std::max(size.height, titleLabel_->frame().maxY() + Frame::height(*datePlaceLabel_) +
                                      2 * bottomInset)};
}

void QVEventView::layoutSubviews() {
    platform::View::layoutSubviews();
    const platform::Rect b = bounds();
    mainImageView_->setFrame({0, 0, b.size.width, b.size.height});
    // Uses the picture's bounds, not its frame, because the container sits inside the picture and
    // shares its coordinates.
    overlayImageView_->setFrame(mainImageView_->bounds());
    containerView_->setFrame(mainImageView_->bounds());
    plateView_->setFrame({kSideMargin, topInset, kPlateSize.width, kPlateSize.height});
    // Fits the height to a fixed width that leaves kSideMargin on both sides. The plate must
    // already be placed, as the title hangs from its bottom edge.
    Frame::sizeToFitWithFixedWidth(*titleLabel_, b.size.width - 2 * kSideMargin);
    Frame::setOrigin(*titleLabel_, {kSideMargin, Frame::bottom(*plateView_) + kTitleGap});
    Frame::sizeToFitWithFixedWidth(*datePlaceLabel_, b.size.width - 2 * kSideMargin);
    // Sized just before, since the origin depends on the label's height: the label ends
    // bottomInset above the picture's lower edge, and a second line makes it grow upwards.
    Frame::setOrigin(*datePlaceLabel_,
                     {kSideMargin, Frame::height(*mainImageView_) -
                                       Frame::height(*datePlaceLabel_) - bottomInset});
}
