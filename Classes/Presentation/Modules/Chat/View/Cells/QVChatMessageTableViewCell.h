/*
 * Declares the text row shared by both sides; subclasses add the colours and, for the right side,
 * the alignment.
 */
#pragma once

#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseTableViewCell.h"

#include <memory>
#include <string>

class QVChatMessageContentView;

// A text bubble: as high as its text at the bubble's width.
class QVChatMessageTableViewCell : public QVChatBaseTableViewCell {
public:
    // Hides the base class's version, so callers must name this class or a subclass to get the
    // text's height.
    static double expectedHeightWithContentConstrainedToWidth(const std::string& text,
                                                              double width);

    explicit QVChatMessageTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<QVChatMessageContentView> messageTextView() const;
};
