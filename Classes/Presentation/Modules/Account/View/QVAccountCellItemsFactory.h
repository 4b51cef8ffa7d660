/*
 * Declares the factory that maps users to table rows. Its public helpers also build single spacer,
 * plain and logout rows, while the private one ties a title to an event of the output.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVAccountBaseTableViewCellItem;
class QVAccountDataDisplayManagerInput;
class QVAccountLogoutTableViewCellItem;
class QVFeedSpacerTableViewCellItem;
class QVUser;

// The Settings rows of a member, each reporting to the data display manager.
class QVAccountCellItemsFactory : public std::enable_shared_from_this<QVAccountCellItemsFactory> {
public:
    using CellItems = std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>;

    // Weak, so the factory doesn't keep its receiver alive; once that is gone, taps only deselect
    // the row.
    std::weak_ptr<QVAccountDataDisplayManagerInput> output;

    CellItems cellItemsFromObjects(const std::vector<std::shared_ptr<QVUser>>& objects);
    static std::shared_ptr<QVFeedSpacerTableViewCellItem> spacerItemWithHeight(double height);
    static std::shared_ptr<QVAccountBaseTableViewCellItem>
    cellItemWithTitle(const std::string& title);
    std::shared_ptr<QVAccountLogoutTableViewCellItem> logoutItem();

private:
    std::shared_ptr<QVAccountBaseTableViewCellItem>
    rowWithTitle(const char* title, void (QVAccountDataDisplayManagerInput::*event)());
};
