#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingContentPlaceholderView.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/ContentMode.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/TextAlignment.h"

#include <algorithm>

QVRankingContentPlaceholderView::QVRankingContentPlaceholderView()
    : patternImageView_(std::make_shared<platform::ImageView>()),
      coverContainerView_(std::make_shared<platform::View>()),
      coverImageView_(QVFeedImageView::create()), titleLabel_(std::make_shared<platform::Label>()) {
    setBackgroundColor(platform::Color::whiteColor());
    patternImageView_->setImage(platform::Image::imageNamed("imgPatternRanking"));
    patternImageView_->setContentMode(platform::ContentMode::ScaleAspectFill);
    patternImageView_->setClipsToBounds(true);
    coverContainerView_->setBackgroundColor(platform::Color::whiteColor());
    // The shadow belongs to the container because the image view inside clips to its bounds, and
    // clipping would cut off a shadow of its own.
    auto shadow = coverContainerView_->layer();
    shadow->setShadowColor(platform::Color::blackColor());
    shadow->setShadowOpacity(0.25);
    shadow->setShadowOffset({0, 0});
    shadow->setShadowRadius(2);
    coverImageView_->setPlaceholderImage(platform::Image::imageNamed("iconLoadingRanking"));
    coverImageView_->setClipsToBounds(true);
    coverContainerView_->addSubview(coverImageView_);
    titleLabel_->setNumberOfLines(2);
    titleLabel_->setFont(platform::Font::systemFontOfSize(18, platform::FontWeight::Semibold));
    titleLabel_->setTextColor(platform::Color::blackColor());
    titleLabel_->setTextAlignment(platform::TextAlignment::Center);
}

std::string QVRankingContentPlaceholderView::title() const {
    return titleLabel_->text();
}

void QVRankingContentPlaceholderView::setTitle(const std::string& title) {
    titleLabel_->setText(title);
    setNeedsLayout();
}

void QVRankingContentPlaceholderView::layoutSubviews() {
    QVFeedContentBasePlaceholderView::layoutSubviews();
    // The first layout adds the views, and the pattern's superview shows that it is done. The
    // order puts the card above the pattern it overlaps.
    if (!patternImageView_->superview()) {
        addSubview(patternImageView_);
        addSubview(coverContainerView_);
        addSubview(titleLabel_);
    }
    const auto size = bounds().size;
    patternImageView_->setFrame({0, 0, size.width, kPatternHeight});
    coverContainerView_->setBounds({0, 0, kCoverWidth, kCoverHeight});
    // The centre lies at 240 - 73 = 167, so the card, 170 high, reaches from 82 to 252 and hangs
    // 12 below the pattern.
    coverContainerView_->setCenter({size.width / 2, kPatternHeight - kCoverRise});
    // Follows the card's bounds, so it is set after them.
    coverContainerView_->layer()->setShadowPath(
        platform::BezierPath::pathWithRect(coverContainerView_->bounds()));
    coverImageView_->setFrame(coverContainerView_->bounds());
    const double width = std::max(0.0, size.width - 32);
    const auto title = titleLabel_->sizeThatFits({width, 0});
    // Starts at 240 + 36 = 276, which is 24 below the card.
    titleLabel_->setFrame({16, kPatternHeight + 36, width, title.height});
    const double bottom = titleLabel_->frame().maxY();
    // The loader gets the rest: under a title ending at 320, a view 568 high leaves 248. In a view
    // too short for that, its height is 0.
    loaderView()->setFrame({0, bottom, size.width, std::max(0.0, size.height - bottom)});
}
