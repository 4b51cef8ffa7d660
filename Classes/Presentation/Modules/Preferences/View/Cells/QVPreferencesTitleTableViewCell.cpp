/*
 * Draws a section's title as a single semibold line, as wide as its text needs and centred
 * vertically in the row. Unlike the switch cell it offers no measured height; its item gives the
 * row a fixed one.
 */
#include "Classes/Presentation/Modules/Preferences/View/Cells/QVPreferencesTitleTableViewCell.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"

#include <algorithm>

QVPreferencesTitleTableViewCell::QVPreferencesTitleTableViewCell(platform::TableViewCellStyle,
                                                                 std::string reuseIdentifier)
    : QVBaseTableViewCell(platform::TableViewCellStyle::Subtitle, std::move(reuseIdentifier)) {
    setSeparatorHidden(false);
    textLabel()->setFont(platform::Font::systemFontOfSize(18, platform::FontWeight::Semibold));
    textLabel()->setTextColor(platform::Color::blackColor());
    textLabel()->setNumberOfLines(1);
}

void QVPreferencesTitleTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    const platform::Size content = contentView()->bounds().size;
    auto label = textLabel();
    // Both sides lose kInset: a content width of 320 leaves 288 for the text, and a width under 32
    // leaves 0 instead of a negative value.
    const platform::Size room = {std::max(0.0, content.width - 2 * kInset), content.height};
    const platform::Size fitted = label->sizeThatFits(room);
    label->setFrame(
        {kInset, 0, std::min(fitted.width, room.width), std::min(fitted.height, room.height)});
    // The frame above starts at y = 0, so the centring has to come after the height is known.
    Frame::centerVerticaly(*label);
}
