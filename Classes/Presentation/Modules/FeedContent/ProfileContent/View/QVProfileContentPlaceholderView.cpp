#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentPlaceholderView.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/ContentMode.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/TextAlignment.h"

#include <algorithm>

QVProfileContentPlaceholderView::QVProfileContentPlaceholderView()
    : patternImageView_(std::make_shared<platform::ImageView>()),
      profileImageContainerView_(std::make_shared<platform::View>()),
      profileImageView_(QVFeedImageView::create()),
      titleLabel_(std::make_shared<platform::Label>()),
      infoLabel_(std::make_shared<platform::Label>()) {
    setBackgroundColor(platform::Color::whiteColor());
    patternImageView_->setImage(platform::Image::imageNamed("imgPatternProfile"));
    patternImageView_->setContentMode(platform::ContentMode::ScaleAspectFill);
    patternImageView_->setClipsToBounds(true);
    auto shadow = profileImageContainerView_->layer();
    // The shadow belongs to the container and the image sits inside it, because one view cannot
    // both clip its picture to a circle and show a shadow outside that circle.
    shadow->setShadowColor(platform::Color::blackColor());
    shadow->setShadowOpacity(0.25);
    shadow->setShadowOffset({0, 0});
    shadow->setShadowRadius(2);
    profileImageView_->setPlaceholderImage(platform::Image::imageNamed("iconLoadingProfile"));
    profileImageView_->placeHolderIconImageView()->setContentMode(
        platform::ContentMode::ScaleAspectFit);
    // Needed for the corner radius set in layout to cut the picture round.
    profileImageView_->setClipsToBounds(true);
    profileImageContainerView_->addSubview(profileImageView_);
    titleLabel_->setFont(platform::Font::systemFontOfSize(18, platform::FontWeight::Semibold));
    titleLabel_->setTextColor(platform::Color::blackColor());
    titleLabel_->setTextAlignment(platform::TextAlignment::Center);
    infoLabel_->setFont(platform::Font::systemFontOfSize(14));
    infoLabel_->setTextColor(platform::Color::blackColor());
    infoLabel_->setAlpha(0.5);
    infoLabel_->setTextAlignment(platform::TextAlignment::Center);
}

std::string QVProfileContentPlaceholderView::title() const {
    return titleLabel_->text();
}

void QVProfileContentPlaceholderView::setTitle(const std::string& title) {
    titleLabel_->setText(title);
    setNeedsLayout();
}

std::string QVProfileContentPlaceholderView::additionalInfo() const {
    return infoLabel_->text();
}

void QVProfileContentPlaceholderView::setAdditionalInfo(const std::string& info) {
    infoLabel_->setText(info);
    setNeedsLayout();
}

void QVProfileContentPlaceholderView::layoutSubviews() {
    QVFeedContentBasePlaceholderView::layoutSubviews();
    // The pattern's superview tells whether the views were added already, so this runs on the
    // first layout. The order matters: the avatar overlaps the pattern and must come after it to
    // be drawn on top.
    if (!patternImageView_->superview()) {
        addSubview(patternImageView_);
        addSubview(profileImageContainerView_);
        addSubview(titleLabel_);
        addSubview(infoLabel_);
    }
    const auto size = bounds().size;
    // Width between side margins of 16 each, kept from going negative while the view has no size.
    const double inner = std::max(0.0, size.width - 32);
    patternImageView_->setFrame({0, 0, size.width, kPatternHeight});
    profileImageContainerView_->setBounds({0, 0, kAvatarSize, kAvatarSize});
    // A centre at 240 - 36 = 204 puts the 96 high avatar between 156 and 252, 12 below the
    // pattern's edge. QVProfileContentViewController lets its avatar reach equally far into its
    // table, so change the two together.
    profileImageContainerView_->setCenter({size.width / 2, kPatternHeight - 36});
    profileImageView_->setFrame(profileImageContainerView_->bounds());
    profileImageView_->layer()->setCornerRadius(kAvatarSize / 2);
    profileImageContainerView_->layer()->setCornerRadius(kAvatarSize / 2);
    // The container draws nothing itself, so the path gives the shadow its round shape.
    profileImageContainerView_->layer()->setShadowPath(
        platform::BezierPath::pathWithOvalInRect(profileImageView_->bounds()));
    titleLabel_->setFrame({16, kPatternHeight + 33, inner, 21});
    infoLabel_->setFrame({16, titleLabel_->frame().maxY() + 6, inner, 16});
    const double bottom = infoLabel_->frame().maxY();
    // The loader gets the rest: 568 - 316 = 252 in a view 568 high, and zero height in one shorter
    // than 316.
    loaderView()->setFrame({0, bottom, size.width, std::max(0.0, size.height - bottom)});
}
