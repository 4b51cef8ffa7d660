#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"
#include "Platform/Foundation/QVDate.h"

#include <memory>
#include <optional>
#include <string>

// The day that starts below it: "Today", "Yesterday", "N days ago" within a week, then the date.
class QVChatSeparatorTableViewCellItem final : public KVBTableViewCellItem {
public:
    static constexpr double kHeight = 44;

    std::optional<QVDate> date;

    // The title of a day seen at `now`, in the device's calendar.
    static std::string titleForDate(QVDate date, QVDate now);

    std::string cellReuseIdentifier() const;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
