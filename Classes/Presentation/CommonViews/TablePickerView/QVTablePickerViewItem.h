#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"
#include "Platform/Foundation/URL.h"

#include <optional>
#include <string>

// One suggestion of the table picker: a title and, optionally, the address of its picture.
class QVTablePickerViewItem : public KVBTableViewCellItem {
public:
    static constexpr double kHeight = 48;

    std::string title;
    // Empty or missing: the row has no picture.
    std::optional<platform::URL> imageURL;

    static std::string cellReuseIdentifier();

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void didSelectInTableViewAtIndexPath(platform::TableView& tableView,
                                         const platform::IndexPath& indexPath) override;
};
