#pragma once

#include "Classes/Presentation/CommonCellItems/Search/QVSearchBaseTableViewCellItem.h"

#include <string>

// The plain result row: title over description, a square photo at the right; 54 points high.
// Each row kind is reused under its own class name.
class QVSearchOtherTableViewCellItem : public QVSearchBaseTableViewCellItem {
public:
    static constexpr double kHeight = 54;

    virtual std::string cellReuseIdentifier() const { return "QVSearchOtherTableViewCellItem"; }

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
