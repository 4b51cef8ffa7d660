/*
 * Lays out a row with its title on the left and, unless hidden, a square thumbnail on the right.
 * The thumbnail is placed first because its left edge limits the title's width.
 */
#include "Classes/Presentation/CommonViews/TablePickerView/QVTablePickerViewCell.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

QVTablePickerViewCell::QVTablePickerViewCell(platform::TableViewCellStyle style,
                                             const std::string& reuseIdentifier)
    : platform::TableViewCell(style, reuseIdentifier),
      titleLabel_(std::make_shared<platform::Label>()),
      thumbnailImageView_(std::make_shared<platform::ImageView>()) {
    setBackgroundColor(platform::Color::clearColor());
    contentView()->setBackgroundColor(backgroundColor());
    titleLabel_->setFont(platform::Font::systemFontOfSize(16, platform::FontWeight::Regular));
    titleLabel_->setTextColor(platform::Color::blackColor());
    titleLabel_->setTextAlignment(platform::TextAlignment::Left);
    contentView()->addSubview(titleLabel_);
    contentView()->addSubview(thumbnailImageView_);
}

void QVTablePickerViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    const platform::Size content = contentView()->bounds().size;
    Frame::setLeft(*titleLabel_, kSideInset);
    Frame::setHeight(*titleLabel_, content.height);
    double titleRight = content.width - kSideInset;
    if (!thumbnailImageView_->isHidden()) {
        Frame::setTop(*thumbnailImageView_, kThumbnailInset);
        Frame::setBottomForFixedTop(*thumbnailImageView_, content.height - kThumbnailInset);
        // The height is known only once top and bottom are set, and the width then copies it. With
        // an inset of 5 and a row 44 high, the image would be 34 by 34.
        Frame::setWidth(*thumbnailImageView_, Frame::height(*thumbnailImageView_));
        Frame::setRightForFixedWidth(*thumbnailImageView_, content.width - kSideInset);
        titleRight = Frame::left(*thumbnailImageView_) - kThumbnailInset;
    }
    Frame::setRightForFixedLeft(*titleLabel_, titleRight);
    // Fitting may change the width as well as the height, so the right edge is set again
    // afterwards. The fitted height stays, and the centering below relies on it.
    Frame::sizeToFitSize(*titleLabel_, Frame::size(*titleLabel_));
    Frame::setRightForFixedLeft(*titleLabel_, titleRight);
    Frame::centerVerticaly(*titleLabel_);
}
