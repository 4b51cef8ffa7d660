#pragma once

#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatMessageTableViewCell.h"

// A text bubble from another member: grey, on the left, black text with blue links.
class QVChatInboundMessageTableViewCell final : public QVChatMessageTableViewCell {
public:
    explicit QVChatInboundMessageTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});
};
