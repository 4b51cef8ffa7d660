/*
 * Draws one notification card: a header with the title, a row of text buttons below it, an
 * optional close button in the corner and a loading overlay. Setting the title or the actions
 * requests a layout, and layoutSubviews then computes the frames from the buttons that exist at
 * that moment. A press travels from the button's tag to the delegate as an index into the action
 * list last given to setActions.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCell.h"

#include "Classes/BusinessLogic/Models/Notifications/QVNotificationAction.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVSuccessView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCellDelegate.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/TextAlignment.h"

QVFeedNotificationsSubmoduleBaseCollectionViewCell::
    QVFeedNotificationsSubmoduleBaseCollectionViewCell()
    : headerView_(std::make_shared<platform::View>()),
      titleLabel_(std::make_shared<platform::Label>()),
      buttonContainerView_(std::make_shared<platform::View>()),
      loadingOverlayView_(std::make_shared<platform::View>()),
      loaderView_(std::make_shared<KVBLoaderView>()),
      successView_(std::make_shared<QVSuccessView>()) {
    setBackgroundColor(platform::Color::clearColor());
    // This colour shows through wherever no white subview covers it, which draws the one-point
    // line between the header and the buttons.
    contentView()->setBackgroundColor(ApplicationColors::qv_grayNotificationBorderColor());
    headerView_->setBackgroundColor(platform::Color::whiteColor());
    contentView()->addSubview(headerView_);
    titleLabel_->setFont(platform::Font::systemFontOfSize(16));
    titleLabel_->setTextColor(platform::Color::blackColor());
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setTextAlignment(platform::TextAlignment::Center);
    headerView_->addSubview(titleLabel_);
    contentView()->addSubview(buttonContainerView_);
    loadingOverlayView_->setBackgroundColor(platform::Color::whiteColor());
    loadingOverlayView_->setAlpha(0.75);
    loadingOverlayView_->setHidden(true);
    // Added after the header and the button row, so it covers both when shown; the loader sits
    // inside it and is hidden along with it.
    contentView()->addSubview(loadingOverlayView_);
    loadingOverlayView_->addSubview(loaderView_);
    successView_->setTintColor(platform::Color::fromRGB(60, 123, 220));
    // The shadow falls outside the cell, so the cell itself must not clip; rounding the corners
    // does need clipping and is therefore left to the content view.
    setClipsToBounds(false);
    layer()->setShadowColor(platform::Color::blackColor());
    layer()->setShadowOffset({0, 0});
    layer()->setShadowRadius(4);
    layer()->setShadowOpacity(0.15);
    contentView()->setClipsToBounds(true);
    contentView()->layer()->setCornerRadius(kCornerRadius);
    contentView()->layer()->setBorderWidth(1);
    contentView()->layer()->setBorderColor(ApplicationColors::qv_grayNotificationBorderColor());
}

std::string QVFeedNotificationsSubmoduleBaseCollectionViewCell::title() const {
    return titleLabel_->text();
}

void QVFeedNotificationsSubmoduleBaseCollectionViewCell::setTitle(const std::string& title) {
    titleLabel_->setText(title);
    setNeedsLayout();
}

std::shared_ptr<QVButton>
QVFeedNotificationsSubmoduleBaseCollectionViewCell::makeActionButton(int64_t index) {
    auto button = QVButton::create();
    // The buttons share one press handler, which learns from the tag which action was meant.
    button->setTag(index);
    button->setBackgroundColor(platform::Color::whiteColor());
    button->layer()->setBorderWidth(0);
    button->layer()->setCornerRadius(0);
    auto self =
        std::static_pointer_cast<QVFeedNotificationsSubmoduleBaseCollectionViewCell>(sharedView());
    button->addTarget(self, "onActionButtonPressed:",
                      &QVFeedNotificationsSubmoduleBaseCollectionViewCell::onActionButtonPressed,
                      platform::ControlEvents::TouchUpInside);
    return button;
}

void QVFeedNotificationsSubmoduleBaseCollectionViewCell::setActions(
    std::vector<std::shared_ptr<QVNotificationAction>> actions) {
    actions_ = std::move(actions);
    // The container keeps its subviews, so clearing the list alone would leave the old buttons on
    // the card.
    for (const auto& button : buttons_)
        button->removeFromSuperview();
    buttons_.clear();
    if (cancelButton_) cancelButton_->removeFromSuperview();
    cancelButton_.reset();
    int64_t index = 0;
    for (const auto& action : actions_) {
        // Counted before any action is skipped, so tags match positions in actions_. For null,
        // primary, cancel the primary button gets tag 1 and the close button tag 2, though
        // buttons_ holds a single entry.
        const int64_t tag = index++;
        if (!action) continue;
        const int32_t type = action->actionType;
        if (type == QVNotificationActionTypePrimaryButton ||
            type == QVNotificationActionTypeSecondaryButton) {
            auto button = makeActionButton(tag);
            button->setTitle(platform::uppercaseString(action->title.value_or("")),
                             platform::ControlState::Normal);
            const bool primary = type == QVNotificationActionTypePrimaryButton;
            button->titleLabel()->setFont(platform::Font::systemFontOfSize(
                14, primary ? platform::FontWeight::Semibold : platform::FontWeight::Medium));
            button->setTitleColor(primary ? ApplicationColors::qv_darkSkyBlueColor()
                                          : platform::Color::blackColor().withAlpha(0.5),
                                  platform::ControlState::Normal);
            buttonContainerView_->addSubview(button);
            buttons_.push_back(button);
        } else if (type == QVNotificationActionTypeCancel) {
            // Only the last cancel action keeps a close button; an earlier one must not stay
            // behind on the card.
            if (cancelButton_) cancelButton_->removeFromSuperview();
            cancelButton_ = makeActionButton(tag);
            cancelButton_->setImage(platform::Image::imageNamed("iconCancelNotification"),
                                    platform::ControlState::Normal);
            // Placed directly above the header, the button stays visible over the title yet lies
            // beneath the loading overlay.
            contentView()->insertSubviewAboveSubview(cancelButton_, headerView_);
        }
    }
    setNeedsLayout();
}

void QVFeedNotificationsSubmoduleBaseCollectionViewCell::setIsLoading(bool isLoading) {
    isLoading_ = isLoading;
    loadingOverlayView_->setHidden(!isLoading);
    if (isLoading) {
        contentView()->bringSubviewToFront(loadingOverlayView_);
        // A cell filled again while loading keeps its running animation instead of starting it
        // over.
        if (!loaderView_->isAnimating()) loaderView_->startAnimating();
    } else {
        loaderView_->stopAnimating();
    }
}

void QVFeedNotificationsSubmoduleBaseCollectionViewCell::prepareForReuse() {
    platform::CollectionViewCell::prepareForReuse();
    // Only the success view is taken off here; title, actions and loading state keep their old
    // values until their setters are called for the next notification.
    successView_->removeFromSuperview();
}

void QVFeedNotificationsSubmoduleBaseCollectionViewCell::layoutSubviews() {
    platform::CollectionViewCell::layoutSubviews();
    const platform::Rect b = bounds();
    const double w = b.size.width;
    const double h = b.size.height;
    // The path follows the same rounding as the content view and is rebuilt on each layout,
    // because it does not resize with the cell.
    layer()->setShadowPath(platform::BezierPath::pathWithRoundedRect(b, kCornerRadius));
    buttonContainerView_->setFrame({0, h - kButtonRowHeight, w, kButtonRowHeight});
    // Without buttons the header fills the card. Otherwise it stops one point short of the row:
    // with a row 44 high, a card 150 high would get a header of 105 and buttons from 106 down.
    headerView_->setFrame(buttons_.empty() ? b : platform::Rect{0, 0, w, h - kButtonRowHeight - 1});
    const platform::Rect header = headerView_->bounds();
    titleLabel_->setFrame({kTextInset, kTextInset, header.size.width - 2 * kTextInset,
                           header.size.height - 2 * kTextInset});
    std::vector<double> rawWidths;
    for (const auto& button : buttons_) {
        button->sizeToFit();
        rawWidths.push_back(button->bounds().size.width - 1);
    }
    std::vector<float> shares;
    float total = 0;
    for (const double raw : rawWidths) {
        // Widths are taken relative to the first button: raw widths 80 and 120 give shares 1 and
        // 1.5 and a total of 2.5. Without buttons the loop does not run, so front() is not
        // touched.
        const float share = static_cast<float>(raw) / static_cast<float>(rawWidths.front());
        shares.push_back(share);
        total += share;
    }
    const platform::Rect container = buttonContainerView_->bounds();
    double x = 0;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const double width = container.size.width * shares[i] / total;
        buttons_[i]->setFrame({x, 0, width, container.size.height});
        x += width + 1;
    }
    loadingOverlayView_->setFrame(b);
    loaderView_->setBounds({0, 0, kLoaderSide, kLoaderSide});
    // Centred on the header rather than the whole card, so the loader appears over the title;
    // header and overlay share the card's top left corner, so the coordinates agree.
    loaderView_->setCenter({header.size.width / 2, header.size.height / 2});
    if (cancelButton_) {
        cancelButton_->setFrame({contentView()->bounds().size.width - kCancelButtonSide, 0,
                                 kCancelButtonSide, kCancelButtonSide});
    }
}

void QVFeedNotificationsSubmoduleBaseCollectionViewCell::onActionButtonPressed(
    const std::shared_ptr<platform::Control>& button) {
    auto target = delegate.lock();
    // A negative tag is refused before the cast, which would turn -1 into 18446744073709551615. A
    // press is also dropped once the delegate is gone.
    if (!target || !button || button->tag() < 0) return;
    target->feedNotificationsSubmoduleBaseCollectionViewCellDidRequestActionAtIndex(
        *this, static_cast<uint64_t>(button->tag()));
}
