#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <functional>
#include <memory>

class QVServerContact;

// A contact row of the contacts list; a reused cell reports its invite press to the item that
// configured it last.
class QVContactTableViewCellItem final
    : public KVBTableViewCellItem,
      public std::enable_shared_from_this<QVContactTableViewCellItem> {
public:
    static constexpr double kHeight = 44;
    static const char* cellReuseIdentifier();

    std::shared_ptr<QVServerContact> object;
    std::function<void()> inviteButtonPressedBlock;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void inviteButtonPressed();
};
