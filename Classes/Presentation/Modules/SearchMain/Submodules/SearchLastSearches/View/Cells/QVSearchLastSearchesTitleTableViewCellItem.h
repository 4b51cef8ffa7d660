/*
 * Declares the title's row model, which shares a base with the term rows so that both fit in one
 * section.
 */
#pragma once

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesBaseTableViewCellItem.h"

// The "Last searches" title row; 40 points high, reports no term.
class QVSearchLastSearchesTitleTableViewCellItem final
    : public QVSearchLastSearchesBaseTableViewCellItem {
public:
    std::string cellReuseIdentifier() const override {
        // A key of its own keeps term cells from being dequeued for the title.
        return "QVSearchLastSearchesTitleTableViewCell";
    }

    double heightForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
