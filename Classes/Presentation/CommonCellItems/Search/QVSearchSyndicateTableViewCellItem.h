#pragma once

#include "Classes/Presentation/CommonCellItems/Search/QVSearchOtherTableViewCellItem.h"

// The plain result row whose photo shows a dark sky-blue veil once it has loaded.
class QVSearchSyndicateTableViewCellItem final : public QVSearchOtherTableViewCellItem {
public:
    std::string cellReuseIdentifier() const override {
        return "QVSearchSyndicateTableViewCellItem";
    }

    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
