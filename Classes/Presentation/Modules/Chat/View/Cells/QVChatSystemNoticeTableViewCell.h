#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"
#include "Platform/UI/TextAlignment.h"

#include <string>

// A one-line notice in the conversation (who is typing, a failure): small grey text.
class QVChatSystemNoticeTableViewCell final : public QVBaseTableViewCell {
public:
    explicit QVChatSystemNoticeTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::string title();
    void setTitle(const std::string& title);
    platform::TextAlignment textAlignment();
    void setTextAlignment(platform::TextAlignment alignment);

    void layoutSubviews() override;
};
