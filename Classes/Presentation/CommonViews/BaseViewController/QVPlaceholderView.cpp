/*
 * Builds the empty-state view once and stacks its parts in a container that is centred as a whole.
 * create stores the content and then calls setup, which makes just the subviews that the content
 * asks for; layoutSubviews later measures the title, stacks the parts from the top down and gives
 * the container their total height. A tap on the button goes through performAction to the stored
 * block.
 */
#include "Classes/Presentation/CommonViews/BaseViewController/QVPlaceholderView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UILabel+Frame.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

std::shared_ptr<QVPlaceholderView> QVPlaceholderView::create(std::optional<platform::Image> image,
                                                             std::optional<std::string> title,
                                                             std::optional<std::string> actionTitle,
                                                             ActionBlock action) {
    // setup runs here and not in a constructor because it calls shared_from_this, which works only
    // once a shared pointer owns the view. The four fields have to be filled before it, since
    // setup reads them to decide which subviews exist.
    auto view = std::make_shared<QVPlaceholderView>();
    view->image_ = std::move(image);
    view->title_ = std::move(title);
    view->actionTitle_ = std::move(actionTitle);
    view->actionBlock_ = std::move(action);
    view->setup();
    return view;
}

void QVPlaceholderView::setup() {
    setBackgroundColor(ApplicationColors::qv_whiteColor());
    containerView_ = std::make_shared<platform::View>();
    containerView_->setBackgroundColor(platform::Color::clearColor());
    addSubview(containerView_);
    if (image_) {
        imageView_ = std::make_shared<platform::ImageView>(*image_);
        containerView_->addSubview(imageView_);
    }
    titleLabel_ = std::make_shared<platform::Label>();
    titleLabel_->setNumberOfLines(0);
    // Only a missing title falls back to the default text; an empty string is shown as it is.
    titleLabel_->setText(title_.value_or(QVLocalizedString("No content")));
    titleLabel_->setTextColor(platform::Color::blackColor().withAlpha(0.5));
    titleLabel_->setTextAlignment(platform::TextAlignment::Center);
    titleLabel_->setFont(platform::Font::systemFontOfSize(24, platform::FontWeight::Light));
    containerView_->addSubview(titleLabel_);
    // Without an action there is no button, and an action title passed alone is stored but not
    // displayed.
    if (!actionBlock_) return;
    actionButton_ = std::make_shared<platform::Button>(platform::Button::Type::System);
    actionButton_->setTitle(
        actionTitle_.value_or(platform::uppercaseString(QVLocalizedString("Retry"))),
        platform::ControlState::Normal);
    actionButton_->titleLabel()->setFont(
        platform::Font::systemFontOfSize(14, platform::FontWeight::Medium));
    actionButton_->setTintColor(ApplicationColors::qv_darkSkyBlueColor());
    actionButton_->setImage(platform::Image::imageNamed("iconRetry"),
                            platform::ControlState::Normal);
    // The negative left inset moves the icon away from the button's title.
    actionButton_->setImageEdgeInsets({0, -4, 0, 0});
    auto self = std::static_pointer_cast<QVPlaceholderView>(shared_from_this());
    actionButton_->addTarget(self, "performAction", &QVPlaceholderView::performAction,
                             platform::ControlEvents::TouchUpInside);
    containerView_->addSubview(actionButton_);
}

void QVPlaceholderView::layoutSubviews() {
    platform::View::layoutSubviews();
    // The title is measured first because its width becomes the container's, and the image and
    // button are centred in that: a view 320 wide gives the title 256.
    Frame::sizeToFitWithFixedWidth(*titleLabel_, Frame::width(*this) - 2 * kSideInset);
    Frame::setLeft(*titleLabel_, 0);
    Frame::setWidth(*containerView_, Frame::width(*titleLabel_));
    double imageBottom = 0;
    if (imageView_) {
        Frame::setTop(*imageView_, 0);
        Frame::centerHorizontaly(*imageView_);
        imageBottom = Frame::bottom(*imageView_);
    }
    // With an image 100 high the title starts at 124; without one imageBottom stays 0 and the
    // title starts at 24.
    Frame::setTop(*titleLabel_, imageBottom + kImageGap);
    double y = Frame::bottom(*titleLabel_);
    if (actionButton_) {
        actionButton_->sizeToFit();
        Frame::centerHorizontaly(*actionButton_);
        Frame::setTop(*actionButton_, y + kButtonGap);
        y = Frame::bottom(*actionButton_);
    }
    // y is now the bottom of the lowest part, and the container needs this height before it can be
    // centred. A title ending at 182 and a button 30 high give 182 + 48 + 30 = 260.
    Frame::setHeight(*containerView_, y);
    Frame::centerHorizontaly(*containerView_);
    Frame::centerVerticaly(*containerView_);
}

void QVPlaceholderView::performAction(const std::shared_ptr<platform::Control>&) {
    if (actionBlock_) actionBlock_();
}
