/*
 * Colours a text row for incoming messages; it sets no alignment, because the base class starts
 * with the left side.
 */
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatInboundMessageTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatMessageContentView.h"
#include "Platform/UI/ShapeLayer.h"

QVChatInboundMessageTableViewCell::QVChatInboundMessageTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVChatMessageTableViewCell(style, std::move(reuseIdentifier)) {
    bubbleLayer()->setFillColor(ApplicationColors::qv_imagePlaceholderColor());
    // The text view is already there, installed by the QVChatMessageTableViewCell constructor.
    messageTextView()->setTextColor(platform::Color::blackColor());
    messageTextView()->setLinkColor(ApplicationColors::qv_darkSkyBlueColor());
}
