/*
 * Declares the row model for a term; its height and dequeuing come from the base item.
 */
#pragma once

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesBaseTableViewCellItem.h"

// One stored term, in the tint; darker while touched.
class QVSearchLastSearchesItemTableViewCellItem final
    : public QVSearchLastSearchesBaseTableViewCellItem {
public:
    std::string cellReuseIdentifier() const override {
        // Differs from the title row's identifier, so the two kinds of cell are never swapped on
        // reuse.
        return "QVSearchLastSearchesItemTableViewCell";
    }

    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
