#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <memory>
#include <string>

class QVChatEvent;

// A chat event as a line of its own, in the text the server gave it.
class QVChatEventTableViewCellItem final : public KVBTableViewCellItem {
public:
    static constexpr double kHeight = 44;

    std::shared_ptr<QVChatEvent> object;

    std::string cellReuseIdentifier() const;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
