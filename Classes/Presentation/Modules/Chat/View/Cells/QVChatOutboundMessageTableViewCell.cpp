/*
 * Colours a text row for the right side, using the text view that the base constructor installs.
 */
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatOutboundMessageTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatMessageContentView.h"
#include "Platform/UI/ShapeLayer.h"

QVChatOutboundMessageTableViewCell::QVChatOutboundMessageTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVChatMessageTableViewCell(style, std::move(reuseIdentifier)) {
    bubbleLayer()->setFillColor(ApplicationColors::qv_darkSkyBlueColor());
    messageTextView()->setTextColor(platform::Color::whiteColor());
    // Needed because the base class starts on the left; this mirrors the tail and moves the date
    // strip.
    setContentAlignment(QVChatContentAlignmentRight);
}
