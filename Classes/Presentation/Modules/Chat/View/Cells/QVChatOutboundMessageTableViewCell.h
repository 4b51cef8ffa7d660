#pragma once

#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatMessageTableViewCell.h"

// The member's own text bubble: blue, on the right, white text and links.
class QVChatOutboundMessageTableViewCell final : public QVChatMessageTableViewCell {
public:
    explicit QVChatOutboundMessageTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});
};
