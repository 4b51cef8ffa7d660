#pragma once

#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatSystemNoticeTableViewCellItem.h"

// A short left-aligned notice row, for who is typing.
class QVChatTypingTableViewCellItem final : public QVChatSystemNoticeTableViewCellItem {
public:
    static constexpr double kTypingHeight = 32;

    double heightForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
