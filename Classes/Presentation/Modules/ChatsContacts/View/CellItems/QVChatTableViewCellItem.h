#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"
#include "Platform/Foundation/QVDate.h"
#include "Platform/UI/Color.h"

#include <functional>
#include <memory>
#include <string>

class QVChat;
class QVChatTableViewCell;

// The row of one chat; in users mode it shows a check box instead of preview, age and count.
class QVChatTableViewCellItem final : public KVBTableViewCellItem {
public:
    static constexpr double kHeight = 80;
    static const char* cellReuseIdentifier();

    std::shared_ptr<QVChat> object;
    bool isUserModeEnabled = false;
    bool isDisabled = false;
    // Whether a profile is the signed-in member's; may be empty.
    std::function<bool(const std::string& profileID)> currentUserBlock;

    // Tinted while the chat has unread messages, outside users mode.
    platform::Color cellColor() const;
    // The preview line as the row shows it outside users mode.
    std::string subtitleText() const;
    // The age of the last activity as of `now`.
    std::string dateText(QVDate now) const;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void
    willDisplayCellForTableViewAtIndexPath(const std::shared_ptr<platform::TableViewCell>& cell,
                                           platform::TableView& tableView,
                                           const platform::IndexPath& indexPath) override;

private:
    void configureAvatar(QVChatTableViewCell& cell) const;
};
