#pragma once

#include "Classes/Presentation/CommonCellItems/Search/QVSearchOtherTableViewCellItem.h"

// The plain result row whose photo shows the event overlay image once it has loaded.
class QVSearchEventTableViewCellItem final : public QVSearchOtherTableViewCellItem {
public:
    std::string cellReuseIdentifier() const override { return "QVSearchEventTableViewCellItem"; }

    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
