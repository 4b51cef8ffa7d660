/*
 * Lays out a row with a wrapping title on the left and an image centred vertically on the right.
 * Measuring and layout share titleWidth(), so the height reported by cellHeight() is for the same
 * wrapping that layoutSubviews() draws.
 */
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeTableViewCell.h"

#include "Classes/Presentation/Categories/UILabel+Frame.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

#include <algorithm>

QVInvestorTypeTableViewCell::QVInvestorTypeTableViewCell(platform::TableViewCellStyle style,
                                                         std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      titleLabel_(std::make_shared<platform::Label>()),
      arrowImageView_(std::make_shared<platform::ImageView>()) {
    setSeparatorHidden(false);
    setBackgroundColor(platform::Color::clearColor());
    contentView()->setBackgroundColor(platform::Color::clearColor());
    // Zero lines means no limit, so a long title wraps and the row grows with it.
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFont(platform::Font::systemFontOfSize(18));
    contentView()->addSubview(titleLabel_);
    contentView()->addSubview(arrowImageView_);
}

double QVInvestorTypeTableViewCell::titleWidth() {
    // Fits the view to its current image first, since the images can differ in width.
    arrowImageView_->sizeToFit();
    const double arrowLeft = bounds().size.width - kMargin - arrowImageView_->frame().size.width;
    // In a 320 point row with a 10 point arrow and a multiplier of 2, the arrow starts at 294 and
    // the title gets 294 - 16 - 32 = 246. Deep indents in a narrow row stop at zero instead of
    // going negative.
    return std::max(0.0, arrowLeft - kMargin - kMargin * titleLabelLeftOffsetMultiplier);
}

double QVInvestorTypeTableViewCell::cellHeight() {
    // Needs the final bounds width, text, image and indent; a change to one of them calls for a
    // new measurement.
    Frame::sizeToFitWithFixedWidth(*titleLabel_, titleWidth());
    return kMargin + titleLabel_->frame().size.height + kMargin;
}

void QVInvestorTypeTableViewCell::layoutSubviews() {
    const double left = kMargin * titleLabelLeftOffsetMultiplier;
    // The separator starts where the title does; the insets are set before the base class lays
    // out.
    separatorInsets = {0, left, 0, kMargin};
    QVBaseTableViewCell::layoutSubviews();
    // This comes before the arrow's size is read, because titleWidth() is what fits the arrow to
    // its image.
    const double width = titleWidth();
    const auto arrow = arrowImageView_->frame().size;
    arrowImageView_->setFrame({bounds().size.width - kMargin - arrow.width,
                               (bounds().size.height - arrow.height) / 2, arrow.width,
                               arrow.height});
    Frame::sizeToFitWithFixedWidth(*titleLabel_, width);
    titleLabel_->setFrame({left, kMargin, width, titleLabel_->frame().size.height});
}
