#pragma once

#include "Classes/Presentation/CommonCellItems/Search/QVSearchBaseTableViewCellItem.h"

#include <string>

// A member found by a search: round photo at the left, name over description; 54 points high.
class QVSearchPeopleTableViewCellItem final : public QVSearchBaseTableViewCellItem {
public:
    static constexpr double kHeight = 54;

    std::string cellReuseIdentifier() const { return "QVSearchPeopleTableViewCellItem"; }

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
