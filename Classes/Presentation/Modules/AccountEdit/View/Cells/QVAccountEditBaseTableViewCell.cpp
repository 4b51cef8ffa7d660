/*
 * Builds and places the title that the editor's rows share, and answers the height it takes.
 * Subclasses call this layout first and then place their own input.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditBaseTableViewCell.h"

#include "Classes/Presentation/Categories/UILabel+Frame.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

QVAccountEditBaseTableViewCell::QVAccountEditBaseTableViewCell(platform::TableViewCellStyle style,
                                                               std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)),
      titleLabel_(std::make_shared<platform::Label>()) {
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    titleLabel_->setFont(platform::Font::systemFontOfSize(12, platform::FontWeight::Regular));
    titleLabel_->setTextColor(platform::Color::blackColor().withAlpha(0.5));
    titleLabel_->setTextAlignment(platform::TextAlignment::Left);
    contentView()->addSubview(titleLabel_);
}

// Reads the title's frame, so it holds only after layout: a title 15 high ends at 12 + 15 = 27,
// giving 35.
double QVAccountEditBaseTableViewCell::cellHeight() const {
    return Frame::bottom(*titleLabel_) + kTitleGap;
}

void QVAccountEditBaseTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    // Fitted before it is placed. On a row 320 wide the title gets 320 - 2 * 16 = 288.
    Frame::sizeToFitWithFixedWidth(*titleLabel_, Frame::width(*this) - 2 * kSideInset);
    Frame::setLeft(*titleLabel_, kSideInset);
    Frame::setTop(*titleLabel_, kTopInset);
}
