/*
 * Shows one line of small, faded, centred text as a table row, kept wholly in the text label that
 * comes with the base cell, so this class holds no state of its own.
 */
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatSystemNoticeTableViewCell.h"

#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"

QVChatSystemNoticeTableViewCell::QVChatSystemNoticeTableViewCell(platform::TableViewCellStyle style,
                                                                 std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)) {
    auto label = textLabel();
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setFont(platform::Font::systemFontOfSize(12));
    label->setTextColor(platform::Color::blackColor());
    label->setAlpha(0.5);
    label->setNumberOfLines(1);
}

std::string QVChatSystemNoticeTableViewCell::title() {
    return textLabel()->text();
}

void QVChatSystemNoticeTableViewCell::setTitle(const std::string& title) {
    textLabel()->setText(title);
}

platform::TextAlignment QVChatSystemNoticeTableViewCell::textAlignment() {
    return textLabel()->textAlignment();
}

// Replaces the centring chosen in the constructor. Nothing here restores it, so a reused cell
// keeps the last alignment it was given.
void QVChatSystemNoticeTableViewCell::setTextAlignment(platform::TextAlignment alignment) {
    textLabel()->setTextAlignment(alignment);
}

void QVChatSystemNoticeTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    // Set after the base layout so that this frame is the one that stays. A 320 by 30 content view
    // gives a label of 304 by 22.
    textLabel()->setFrame(contentView()->bounds().insetBy(platform::EdgeInsets{4, 8, 4, 8}));
}
