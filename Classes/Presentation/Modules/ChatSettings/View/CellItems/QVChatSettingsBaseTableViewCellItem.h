/*
 * Declares the table item for one group member. Whoever builds the list sets chatMember and
 * canEdit; the item itself makes no decision about who may be removed.
 */
#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <memory>
#include <string>

class QVChatMember;

// A member row of group settings; deletable while the table edits when `canEdit`.
class QVChatSettingsBaseTableViewCellItem final : public KVBTableViewCellItem {
public:
    static constexpr double kHeight = 56;
    static constexpr const char* kPlaceholderImageName = "iconLoadingProfile";

    // May be null, in which case the row shows an empty title and the placeholder.
    std::shared_ptr<QVChatMember> chatMember;
    // False by default, so a row becomes deletable only when that is set explicitly.
    bool canEdit = false;

    static std::string cellReuseIdentifier();

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    bool canEditInTableView(platform::TableView& tableView) override;
};
