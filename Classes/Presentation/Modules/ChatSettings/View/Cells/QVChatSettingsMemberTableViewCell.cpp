/*
 * Builds and lays out a table row with an avatar at the left, a title beside it and an arrow at
 * the right. The constructor sets the fixed look and adds the three subviews once; layoutSubviews
 * places them again on each pass, working from the outer edges inwards. The title comes last
 * because its room depends on where the avatar ends and the arrow starts.
 */
#include "Classes/Presentation/Modules/ChatSettings/View/Cells/QVChatSettingsMemberTableViewCell.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfilesView.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

#include <algorithm>

QVChatSettingsMemberTableViewCell::QVChatSettingsMemberTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      profilesView_(std::make_shared<QVChatProfilesView>()),
      titleLabel_(std::make_shared<platform::Label>()),
      arrowImageView_(std::make_shared<platform::ImageView>()) {
    profilesView_->setMaskColor(platform::Color::whiteColor());
    contentView()->addSubview(profilesView_);
    titleLabel_->setFont(platform::Font::systemFontOfSize(16, platform::FontWeight::Medium));
    titleLabel_->setTextColor(platform::Color::blackColor());
    titleLabel_->setNumberOfLines(1);
    contentView()->addSubview(titleLabel_);
    arrowImageView_->setImage(platform::Image::imageNamed("iconArrowActionDark"));
    arrowImageView_->setAlpha(0.7);
    contentView()->addSubview(arrowImageView_);
    setSeparatorHidden(false);
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    contentView()->setClipsToBounds(true);
}

void QVChatSettingsMemberTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    const double height = Frame::height(*contentView());
    // Centred vertically: in a row 56 high the avatar starts at (56 - 40) / 2 = 8.
    profilesView_->setFrame({kMargin, (height - kAvatarSide) / 2, kAvatarSide, kAvatarSide});
    arrowImageView_->sizeToFit();
    // Measured from the cell's full width, not the content view's, and only after sizeToFit has
    // given the arrow its width.
    Frame::setX(*arrowImageView_, Frame::width(*this) - kMargin - Frame::width(*arrowImageView_));
    Frame::setCenterY(*arrowImageView_, height / 2);
    arrowImageView_->setHidden(isEditing());
    // With a cell 320 wide and an arrow 8 wide, the title starts at 16 + 40 + 16 = 72, the arrow
    // at 296, and the title gets 296 - 16 - 72 = 208.
    const double titleLeft = Frame::right(*profilesView_) + kMargin;
    // The clamp keeps the width from going negative in a very narrow cell. The arrow's room stays
    // reserved even while it is hidden for editing.
    const double titleWidth = std::max(0.0, Frame::x(*arrowImageView_) - kMargin - titleLeft);
    titleLabel_->setFrame(contentView()->bounds());
    const platform::Size fitted = titleLabel_->sizeThatFits({titleWidth, height});
    // A short title keeps its fitted width; a longer one is cut to the room before the arrow.
    titleLabel_->setFrame({titleLeft, (height - fitted.height) / 2,
                           std::min(fitted.width, titleWidth), fitted.height});
}
