/*
 * Lays out a settings row with its title at the left and either a value or an arrow at the right.
 * The choice is made anew at each layout from the detail text, so a reused cell shows the right
 * one.
 */
#include "Classes/Presentation/Modules/Account/View/Cells/QVAccountBaseTableViewCell.h"

#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

QVAccountBaseTableViewCell::QVAccountBaseTableViewCell(platform::TableViewCellStyle,
                                                       std::string reuseIdentifier)
    : QVBaseTableViewCell(platform::TableViewCellStyle::Subtitle, std::move(reuseIdentifier)),
      arrowImageView_(std::make_shared<platform::ImageView>(
          platform::Image::imageNamed("iconArrowForwardGray"))) {
    setSeparatorHidden(false);
    textLabel()->setFont(platform::Font::systemFontOfSize(16));
    detailTextLabel()->setFont(platform::Font::systemFontOfSize(16));
    detailTextLabel()->setAlpha(0.3);
    contentView()->addSubview(arrowImageView_);
}

// The base layout runs first, because the title keeps the width it has afterwards and gets only a
// new origin and height.
void QVAccountBaseTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    const platform::Size content = contentView()->bounds().size;
    auto text = textLabel();
    text->setFrame({kInset, 0, text->frame().size.width, content.height});
    auto detail = detailTextLabel();
    const bool hasDetail = !detail->text().empty();
    detail->setHidden(!hasDetail);
    arrowImageView_->setHidden(hasDetail);
    if (hasDetail) {
        const double width = detail->sizeThatFits(content).width;
        // Aligns the value to the right: with a content width of 320 and a text width of 50, x is
        // 320 - 50 - 16 = 254, and the text ends at 304.
        detail->setFrame({content.width - width - kInset, 0, width, content.height});
        return;
    }
    arrowImageView_->sizeToFit();
    // The inset is measured to the arrow's centre, not its edge: at a width of 320 the centre is
    // at x = 300.
    arrowImageView_->setCenter({content.width - kArrowCenterInset, content.height / 2});
}
