/*
 * Sets the font and icon once at construction and places the icon and text again on each layout
 * pass.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/Cells/QVSearchAutocompleteBaseTableViewCell.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

QVSearchAutocompleteBaseTableViewCell::QVSearchAutocompleteBaseTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)) {
    textLabel()->setFont(platform::Font::systemFontOfSize(16, platform::FontWeight::Medium));
    imageView()->setImage(platform::Image::imageNamed("iconInputSearch"));
}

void QVSearchAutocompleteBaseTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    auto icon = imageView();
    // The icon needs its natural size first, since its centre and the text's start are both
    // derived from its width.
    icon->sizeToFit();
    const double contentHeight = Frame::height(*contentView());
    icon->setCenter({16 + Frame::width(*icon) / 2, contentHeight / 2});
    const double x = Frame::right(*icon) + 16;
    // With a 20 point icon in a 320 point cell, the text starts at 20 + 32 = 52 and is 320 - 52 -
    // 16 = 252 wide.
    textLabel()->setFrame({x, 0, bounds().size.width - x - 16, contentHeight});
}
