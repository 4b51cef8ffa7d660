/*
 * Lays out a person row by hand: the constructor builds the views and layers once, and each layout
 * pass places them from the content view's size. The avatar is placed first, because the firm
 * badge and the text column take their positions from its frame. Whether a firm is shown is worked
 * out anew in each pass, and the answer picks one of two text arrangements. A press on the firm
 * button goes to the weakly held delegate.
 */
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVProfileTableViewCell.h"

#include "Classes/Presentation/Categories/CAShapeLayer+CornerRaduisMask.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVProfileTableViewCellDelegate.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/ContentMode.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ShapeLayer.h"

#include <algorithm>

QVProfileTableViewCell::QVProfileTableViewCell(platform::TableViewCellStyle style,
                                               std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      nameLabel_(std::make_shared<platform::Label>()),
      jobTitleLabel_(std::make_shared<platform::Label>()), firmButton_(QVArrowButton::create()),
      avatarImageView_(QVFeedImageView::create()), firmLogoImageView_(QVFeedImageView::create()),
      avatarMaskLayer_(CornerRaduisMask::cornerRaduisMaskLayer()),
      firmBorderLayer_(CornerRaduisMask::cornerRaduisMaskLayer()),
      firmStrokeLayer_(std::make_shared<platform::ShapeLayer>()) {
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    auto content = contentView();

    nameLabel_->setFont(platform::Font::systemFontOfSize(18, platform::FontWeight::Semibold));
    nameLabel_->setTextColor(platform::Color::blackColor());
    content->addSubview(nameLabel_);

    jobTitleLabel_->setFont(platform::Font::systemFontOfSize(14));
    jobTitleLabel_->setTextColor(platform::Color::blackColor());
    content->addSubview(jobTitleLabel_);

    firmButton_->arrowPadding = 4;
    content->addSubview(firmButton_);

    avatarImageView_->placeHolderIconImageView()->setContentMode(
        platform::ContentMode::ScaleAspectFit);
    avatarImageView_->setClipsToBounds(true);
    content->addSubview(avatarImageView_);
    // Added as a sublayer over the picture, not set as the layer's mask; layoutSubviews gives it
    // its geometry.
    avatarImageView_->layer()->addSublayer(avatarMaskLayer_);

    firmLogoImageView_->imageView()->setContentMode(platform::ContentMode::ScaleAspectFit);
    firmLogoImageView_->setClipsToBounds(true);
    content->addSubview(firmLogoImageView_);

    // A layer of the content view, not of the logo, because the rim reaches 2 points beyond the
    // logo's bounds and the logo's view clips there.
    content->layer()->addSublayer(firmBorderLayer_);
    firmStrokeLayer_->setStrokeColor(ApplicationColors::qv_imagePlaceholderColor());
    firmStrokeLayer_->setFillColor(platform::Color::clearColor());
    firmStrokeLayer_->setLineWidth(1);
    // As a child of the border layer, the stroke is hidden and shown together with it.
    firmBorderLayer_->addSublayer(firmStrokeLayer_);

    setSeparatorHidden(false);
}

void QVProfileTableViewCell::setShouldShowFirmInfo(bool show) {
    // The flag is read only while laying out, so a change needs a new pass to take effect.
    shouldShowFirmInfo_ = show;
    setNeedsLayout();
}

void QVProfileTableViewCell::installTargets() {
    // The target needs a shared pointer to the cell, which does not exist yet in the constructor,
    // so it is added in the first layout pass. The flag keeps later passes from adding it again,
    // which could report one press several times.
    if (targetAdded_) return;
    targetAdded_ = true;
    firmButton_->addTarget(std::static_pointer_cast<QVProfileTableViewCell>(sharedView()),
                           "onFirmButtonPressed:", &QVProfileTableViewCell::onFirmButtonPressed,
                           platform::ControlEvents::TouchUpInside);
}

bool QVProfileTableViewCell::isFirmModeOn() const {
    // Both are needed: a row whose button has no title shows no firm even though the flag is on by
    // default.
    return shouldShowFirmInfo_ && !firmButton_->titleLabel()->text().empty();
}

void QVProfileTableViewCell::layoutFirmBadge() {
    // In a content view 100 points high the avatar spans 16 to 80 across and 18 to 82 down. The
    // logo's centre then lands at (76, 76) and its frame runs from 64 to 88 both ways.
    const auto avatar = avatarImageView_->frame();
    firmLogoImageView_->setBounds({0, 0, kFirmLogoSize, kFirmLogoSize});
    firmLogoImageView_->setCenter({avatar.maxX() - 4, avatar.maxY() - 6});
    const auto logo = firmLogoImageView_->frame();
    firmBorderLayer_->setFrame({logo.origin.x - kFirmBorderWidth, logo.origin.y - kFirmBorderWidth,
                                logo.size.width + 2 * kFirmBorderWidth,
                                logo.size.height + 2 * kFirmBorderWidth});
    // From here on the coordinates are the border layer's own: its bounds are 28 by 28, and the
    // inner rectangle starts at (2, 2) with 24 by 24, exactly over the logo.
    const auto border = firmBorderLayer_->bounds();
    const platform::Rect inner{kFirmBorderWidth, kFirmBorderWidth,
                               border.size.width - 2 * kFirmBorderWidth,
                               border.size.height - 2 * kFirmBorderWidth};
    auto rim = platform::BezierPath::pathWithRoundedRect(border, kFirmBorderRadius);
    rim.appendPath(platform::BezierPath::pathWithRoundedRect(inner, kFirmLogoRadius));
    firmBorderLayer_->setPath(rim);
    firmStrokeLayer_->setFrame(border);
    firmStrokeLayer_->setPath(platform::BezierPath::pathWithRoundedRect(inner, kFirmLogoRadius));
}

void QVProfileTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    installTargets();
    const auto content = contentView()->bounds();

    avatarImageView_->setBounds({0, 0, kAvatarSize, kAvatarSize});
    avatarImageView_->setCenter({kAvatarSize / 2 + kMargin, content.size.height / 2});
    CornerRaduisMask::setFrameWithCornerRaduisRoundInsets(
        *avatarMaskLayer_, avatarImageView_->bounds(), kAvatarSize / 2,
        {kAvatarRoundInset, kAvatarRoundInset, kAvatarRoundInset, kAvatarRoundInset});
    layoutFirmBadge();

    const double avatarRight = avatarImageView_->frame().maxX();
    const double left = avatarRight + kMargin;
    // In a content view 320 wide the column starts at 96 and is 320 - 80 - 32 = 208 wide, ending
    // 16 before the edge. The lower bound of 0 keeps a very narrow row from giving a negative
    // width.
    const double width = std::max(0.0, content.size.width - avatarRight - 2 * kMargin);
    const bool firmMode = isFirmModeOn();
    firmBorderLayer_->setHidden(!firmMode);
    firmLogoImageView_->setHidden(!firmMode);
    firmButton_->setHidden(!firmMode);
    if (firmMode) {
        jobTitleLabel_->setNumberOfLines(1);
        // The three lines stack at fixed heights: the name from 18 to 39, the job title from 45 to
        // 61, the firm button from 67 to 83.
        nameLabel_->setFrame({left, kNameTopWithFirm, width, kNameHeight});
        jobTitleLabel_->setFrame({left, nameLabel_->frame().maxY() + kLineGap, width, kLineHeight});
        const auto fitting = firmButton_->sizeThatFits({width, 0});
        firmButton_->setFrame({left, jobTitleLabel_->frame().maxY() + kLineGap,
                               std::min(fitting.width, width), kLineHeight});
    } else {
        // Set before the label is measured below, so that the height found is that of at most two
        // lines.
        jobTitleLabel_->setNumberOfLines(2);
        nameLabel_->setFrame({left, kNameTopWithoutFirm, width, kNameHeight});
        jobTitleLabel_->setFrame({left, nameLabel_->frame().maxY() + kLineGap, width,
                                  jobTitleLabel_->sizeThatFits({width, 0}).height});
    }
    // Comes after both branches because it overrides the vertical position either one gave the
    // name. In a row 100 high the name then spans 39.5 to 60.5.
    if (jobTitleLabel_->text().empty())
        nameLabel_->setCenter({nameLabel_->center().x, bounds().size.height / 2});
}

void QVProfileTableViewCell::onFirmButtonPressed(const std::shared_ptr<platform::Control>&) {
    if (auto listener = delegate.lock()) listener->profileTableViewCellDidRequestFirm(*this);
}
