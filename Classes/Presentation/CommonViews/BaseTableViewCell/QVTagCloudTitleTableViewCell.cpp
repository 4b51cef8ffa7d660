/*
 * Shows a single line of 14-point text in a transparent, unselectable cell, using the built-in
 * label with a frame of its own.
 */
#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVTagCloudTitleTableViewCell.h"

#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

#include <algorithm>

QVTagCloudTitleTableViewCell::QVTagCloudTitleTableViewCell(platform::TableViewCellStyle style,
                                                           std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {
    setBackgroundColor(platform::Color::clearColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    textLabel()->setFont(platform::Font::systemFontOfSize(14));
    textLabel()->setNumberOfLines(1);
}

void QVTagCloudTitleTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    const platform::Size content = contentView()->bounds().size;
    // Set after the base layout so that this frame is the one that stays. A 320-point content
    // gives a width of 288; below 32 points it is held at zero.
    textLabel()->setFrame(
        {kSideInset, 0, std::max(0.0, content.width - 2 * kSideInset), content.height});
}
