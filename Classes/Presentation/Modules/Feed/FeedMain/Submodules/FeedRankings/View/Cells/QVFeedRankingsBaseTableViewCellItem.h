#pragma once

#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"

#include <memory>
#include <string>

class QVFeedRankings;

// The row of one ranking list. Its height is measured on one cell shared by every ranking row.
class QVFeedRankingsBaseTableViewCellItem : public QVActionableTableViewCellItem {
public:
    static constexpr const char* kPlaceholderImageName = "iconLoadingRanking";

    std::shared_ptr<QVFeedRankings> feedRankings;

    // The cell class's name.
    static std::string cellReuseIdentifier();

    std::shared_ptr<QVBaseObject> bookmarkObject() const override;
    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
