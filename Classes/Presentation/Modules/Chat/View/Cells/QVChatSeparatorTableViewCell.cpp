/*
 * Shows a title as small, centred, half-transparent text in the cell's built-in label, which is
 * also the only place the title is kept.
 */
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatSeparatorTableViewCell.h"

#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

QVChatSeparatorTableViewCell::QVChatSeparatorTableViewCell(platform::TableViewCellStyle style,
                                                           std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)) {
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    auto label = textLabel();
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setFont(platform::Font::systemFontOfSize(12));
    label->setTextColor(platform::Color::blackColor());
    label->setAlpha(0.5);
    label->setNumberOfLines(2);
}

std::string QVChatSeparatorTableViewCell::title() {
    return textLabel()->text();
}

void QVChatSeparatorTableViewCell::setTitle(const std::string& title) {
    textLabel()->setText(title);
}

// The base layout runs first, so that the label's frame set here is the one that stays. In a
// 320-point content view the label is 288 wide from x 16.
void QVChatSeparatorTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    textLabel()->setFrame(contentView()->bounds().insetBy(platform::EdgeInsets{0, 16, 0, 16}));
}
