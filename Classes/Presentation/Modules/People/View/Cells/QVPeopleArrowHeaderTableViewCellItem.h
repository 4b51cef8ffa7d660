#pragma once

#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleArrowHeaderTableViewCellDelegate.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// A 44-point people header: the count, the title and a plural "S" from 2 on, as a button with an
// arrow. Unlike the plain title row it shows the number whatever it is, 0 included.
class QVPeopleArrowHeaderTableViewCellItem final
    : public KVBTableViewCellItem,
      public QVPeopleArrowHeaderTableViewCellDelegate,
      public std::enable_shared_from_this<QVPeopleArrowHeaderTableViewCellItem> {
public:
    static constexpr const char* kCellReuseIdentifier = "QVPeopleArrowHeaderTableViewCell";
    static constexpr double kHeight = 44;

    std::optional<std::string> title;
    int64_t count = 0;
    std::function<void()> itemDidPressArrowButtonBlock;

    std::string text() const;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;

    void peopleArrowHeaderTableViewCellArrowButtonPressed(
        const std::shared_ptr<QVPeopleArrowHeaderTableViewCell>& cell) override;
};
