#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <functional>
#include <memory>
#include <string>

class QVJobContent;
namespace platform {
class Control;
}

// The job page's first row for a job: title, firm link and place. Measured on one prototype cell
// shared by every item.
class QVJobContentMainInfoTableViewCellItem
    : public KVBTableViewCellItem,
      public std::enable_shared_from_this<QVJobContentMainInfoTableViewCellItem> {
public:
    std::shared_ptr<QVJobContent> jobContent;
    std::function<void()> firmButtonPressedBlock;

    virtual std::string cellReuseIdentifier() const;
    // The second line of the row.
    virtual std::string locationText() const;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void firmButtonPressed(const std::shared_ptr<platform::Control>& sender);
};
