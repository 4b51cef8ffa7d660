/*
 * Builds and lays out the row that adds people. The constructor creates the views and sets their
 * fixed looks, and layoutSubviews places them from the current size, each step using the frame set
 * before it: first the disc, then the plus inside it, then the title to its right.
 */
#include "Classes/Presentation/Modules/ChatSettings/View/Cells/QVChatSettingsAddPersonTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

#include <algorithm>

QVChatSettingsAddPersonTableViewCell::QVChatSettingsAddPersonTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      titleLabel_(std::make_shared<platform::Label>()),
      plusView_(std::make_shared<platform::View>()),
      plusImageView_(std::make_shared<platform::ImageView>()) {
    titleLabel_->setFont(platform::Font::systemFontOfSize(14, platform::FontWeight::Medium));
    titleLabel_->setTextColor(ApplicationColors::qv_darkSkyBlueColor());
    titleLabel_->setNumberOfLines(1);
    contentView()->addSubview(titleLabel_);
    // Only the background colour is made translucent, so the plus inside the disc stays fully
    // opaque.
    plusView_->setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor().withAlpha(0.2));
    contentView()->addSubview(plusView_);
    plusImageView_->setImage(platform::Image::imageNamed("iconAddContent"));
    plusView_->addSubview(plusImageView_);
    setSeparatorHidden(false);
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
}

void QVChatSettingsAddPersonTableViewCell::layoutSubviews() {
    // The base class goes first, because the content view's size is read right after.
    QVBaseTableViewCell::layoutSubviews();
    const double height = Frame::height(*contentView());
    // Centred vertically: a content height of 56 gives a top of (56 - 40) / 2 = 8.
    plusView_->setFrame({kMargin, (height - kPlusSide) / 2, kPlusSide, kPlusSide});
    // Half the side, 20, turns the square into a circle.
    plusView_->layer()->setCornerRadius(kPlusSide / 2);
    plusImageView_->sizeToFit();
    // The plus is a subview of the disc, so its centre is given in the disc's coordinates: 20, 20.
    Frame::setCenterX(*plusImageView_, kPlusSide / 2);
    Frame::setCenterY(*plusImageView_, kPlusSide / 2);
    // The disc ends at 16 + 40 = 56, so the title starts at 72. A cell 320 wide leaves it 320 - 16
    // - 72 = 232, and a very narrow cell gives zero instead of a negative width.
    const double titleLeft = Frame::right(*plusView_) + kMargin;
    const double titleWidth = std::max(0.0, Frame::width(*this) - kMargin - titleLeft);
    titleLabel_->setFrame(contentView()->bounds());
    const platform::Size fitted = titleLabel_->sizeThatFits({titleWidth, height});
    // The width is capped, so a long translation stays within the right margin.
    titleLabel_->setFrame({titleLeft, (height - fitted.height) / 2,
                           std::min(fitted.width, titleWidth), fitted.height});
}
