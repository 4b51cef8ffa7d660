#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVEventView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UILabel+Frame.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVPlateView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"

std::shared_ptr<QVEventView> QVEventView::create(const platform::Rect& frame) {
    auto view = std::make_shared<QVEventView>();
    view->setFrame(frame);
    view->setClipsToBounds(true);
    view->mainImageView_ = QVFeedImageView::create();
    view->mainImageView_->setPlaceholderImage(platform::Image::imageNamed("iconLoadingEvent"));
    view->mainImageView_->imageView()->setContentMode(platform::ContentMode::ScaleAspectFill);
    view->addSubview(view->mainImageView_);
    view->overlayView_ = std::make_shared<platform::View>();
    view->overlayView_->setBackgroundColor(platform::Color::blackColor().withAlpha(0.35));
    view->addSubview(view->overlayView_);
    view->plateView_ = std::make_shared<QVPlateView>();
    view->plateView_->setTitle(QVLocalizedString("Featured"));
    view->plateView_->setColor(ApplicationColors::qv_darkSkyBlueColor());
    view->addSubview(view->plateView_);
    view->titleLabel_ = std::make_shared<platform::Label>();
    view->titleLabel_->setTextColor(platform::Color::whiteColor());
    view->titleLabel_->setFont(platform::Font::systemFontOfSize(20, platform::FontWeight::Medium));
    view->titleLabel_->setNumberOfLines(3);
    view->addSubview(view->titleLabel_);
    view->datePlaceLabel_ = std::make_shared<platform::Label>();
    view->datePlaceLabel_->setTextColor(platform::Color::whiteColor());
    view->datePlaceLabel_->setFont(platform::Font::systemFontOfSize(14));
    view->datePlaceLabel_->setNumberOfLines(2);
    view->addSubview(view->datePlaceLabel_);
    return view;
}

void QVEventView::setOverlayAlpha(double alpha) {
    overlayView_->setAlpha(alpha);
    plateView_->setAlpha(alpha);
    titleLabel_->setAlpha(alpha);
    datePlaceLabel_->setAlpha(alpha);
}

void QVEventView::hideAllSubViewsButMainImageView() {
    setOverlayAlpha(0);
}

void QVEventView::showAllSubViewsButMainImageViewAnimated(bool animated) {
    if (!animated) return setOverlayAlpha(1);
    auto self = std::static_pointer_cast<QVEventView>(sharedView());
    platform::View::animate(kFadeDuration, [self] { self->setOverlayAlpha(1); });
}

void QVEventView::layoutSubviews() {
    platform::View::layoutSubviews();
    const platform::Rect b = bounds();
    mainImageView_->setFrame(b);
    overlayView_->setFrame(b);
    const double width = b.size.width - 2 * kMargin;
    Frame::sizeToFitWithFixedWidth(*datePlaceLabel_, width);
    Frame::setX(*datePlaceLabel_, kMargin);
    Frame::setBottomForFixedHeight(*datePlaceLabel_, b.size.height - kMargin);
    Frame::sizeToFitWithFixedWidth(*titleLabel_, width);
    Frame::setX(*titleLabel_, kMargin);
    Frame::setBottomForFixedHeight(*titleLabel_, Frame::top(*datePlaceLabel_) - kLineGap);
    plateView_->sizeToFit();
    Frame::setOrigin(*plateView_, {kMargin, kMargin});
}
