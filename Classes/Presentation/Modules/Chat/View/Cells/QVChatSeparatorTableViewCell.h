#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

#include <string>

// A day or an event between messages: small grey centred text, two lines at most.
class QVChatSeparatorTableViewCell final : public QVBaseTableViewCell {
public:
    explicit QVChatSeparatorTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::string title();
    void setTitle(const std::string& title);

    void layoutSubviews() override;
};
