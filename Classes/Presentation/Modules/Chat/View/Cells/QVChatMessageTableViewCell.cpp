/*
 * Puts a text view into the bubble and measures text for the row height without needing a cell.
 */
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatMessageTableViewCell.h"

#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatMessageContentView.h"

// The width limits the text itself; the 16-point side insets are not taken off, as layoutSubviews
// adds them outside the content.
double
QVChatMessageTableViewCell::expectedHeightWithContentConstrainedToWidth(const std::string& text,
                                                                        double width) {
    const platform::EdgeInsets insets = contentInsets();
    return insets.top + insets.bottom +
           QVChatMessageContentView::sizeWithTextContrainedToWidth(text, width).height;
}

QVChatMessageTableViewCell::QVChatMessageTableViewCell(platform::TableViewCellStyle style,
                                                       std::string reuseIdentifier)
    : QVChatBaseTableViewCell(style, std::move(reuseIdentifier)) {
    setMessageContentView(std::make_shared<QVChatMessageContentView>());
}

// Unchecked cast, which holds while nobody replaces the view set in the constructor.
std::shared_ptr<QVChatMessageContentView> QVChatMessageTableViewCell::messageTextView() const {
    return std::static_pointer_cast<QVChatMessageContentView>(messageContentView());
}
