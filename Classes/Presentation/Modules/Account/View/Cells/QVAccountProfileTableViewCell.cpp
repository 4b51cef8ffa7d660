/*
 * Draws the account header: a round avatar on the left, two lines of text beside it and a company
 * line below them. The constructor builds the subviews once, setCompanyName switches the company
 * line between link, plain text and nothing, and layoutSubviews turns that choice into frames. A
 * tap goes from the button through firmButtonPressed to firmTapBlock, which the user of the cell
 * supplies.
 */
#include "Classes/Presentation/Modules/Account/View/Cells/QVAccountProfileTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"

#include <algorithm>

QVAccountProfileTableViewCell::QVAccountProfileTableViewCell(platform::TableViewCellStyle style,
                                                             std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      avatar_(std::make_shared<platform::ImageView>()),
      nameLabel_(std::make_shared<platform::Label>()),
      jobTitleLabel_(std::make_shared<platform::Label>()),
      firmButton_(std::make_shared<platform::Button>(platform::Button::Type::Custom)),
      firmLogo_(std::make_shared<platform::ImageView>()) {
    setSeparatorHidden(true);
    avatar_->setClipsToBounds(true);
    // Half the side, 64 / 2 = 32, turns the square view into a circle; the clipping set above cuts
    // the picture to it.
    avatar_->layer()->setCornerRadius(kAvatarSide / 2);
    avatar_->setBackgroundColor(ApplicationColors::qv_imagePlaceholderColor());
    nameLabel_->setFont(platform::Font::systemFontOfSize(18, platform::FontWeight::Medium));
    jobTitleLabel_->setFont(platform::Font::systemFontOfSize(14));
    jobTitleLabel_->setTextColor(platform::Color::blackColor().withAlpha(0.6));
    firmButton_->titleLabel()->setFont(platform::Font::systemFontOfSize(14));
    firmButton_->setTitleColor(ApplicationColors::qv_darkSkyBlueColor(),
                               platform::ControlState::Normal);
    // Borrows the headline's colour, so that colour has to be set before this line.
    firmButton_->setTitleColor(jobTitleLabel_->textColor(), platform::ControlState::Disabled);
    for (const auto& view : std::initializer_list<std::shared_ptr<platform::View>>{
             avatar_, nameLabel_, jobTitleLabel_, firmLogo_, firmButton_})
        contentView()->addSubview(view);
}

void QVAccountProfileTableViewCell::setCompanyName(const std::string& name, bool hasPage) {
    firmButton_->setTitle(name, platform::ControlState::Normal);
    firmButton_->setEnabled(hasPage);
    firmButton_->setHidden(name.empty());
    firmLogo_->setHidden(name.empty() || !hasPage);
    setNeedsLayout();
    // The target is added here and not in the constructor, because shared_from_this needs a
    // shared_ptr that already owns the cell. The flag keeps a reused cell from adding it again.
    if (connected_) return;
    connected_ = true;
    firmButton_->addTarget(
        std::static_pointer_cast<QVAccountProfileTableViewCell>(shared_from_this()),
        "firmButtonPressed:", &QVAccountProfileTableViewCell::firmButtonPressed,
        platform::ControlEvents::TouchUpInside);
}

void QVAccountProfileTableViewCell::firmButtonPressed(const std::shared_ptr<platform::Control>&) {
    // Calling an empty std::function would throw, so a tap without a block is dropped.
    if (firmTapBlock) firmTapBlock();
}

void QVAccountProfileTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    const platform::Size content = contentView()->bounds().size;
    avatar_->setFrame({kInset, (content.height - kAvatarSide) / 2, kAvatarSide, kAvatarSide});
    // The text column starts at 16 + 64 + 16 = 96; a content width of 320 leaves it 320 - 96 - 16
    // = 208.
    const double left = Frame::right(*avatar_) + kInset;
    const double width = std::max(0.0, content.width - left - kInset);
    nameLabel_->setFrame({left, 18, width, 22});
    jobTitleLabel_->setFrame({left, Frame::bottom(*nameLabel_) + 2, width, 18});
    const double firmTop = Frame::bottom(*jobTitleLabel_) + 4;
    firmLogo_->setFrame({left, firmTop + 2, kLogoSide, kLogoSide});
    // With the logo the title starts at 96 + 16 + 6 = 118, without it at 96. This depends on the
    // hidden flag, which is why setCompanyName asks for a new layout.
    const double buttonLeft = firmLogo_->isHidden() ? left : Frame::right(*firmLogo_) + 6;
    // A long title stops at the right inset: at most 320 - 118 - 16 = 186 in the example above.
    const double buttonWidth =
        std::min(firmButton_->sizeThatFits(content).width, content.width - buttonLeft - kInset);
    firmButton_->setFrame({buttonLeft, firmTop, std::max(0.0, buttonWidth), 20});
}
