/*
 * Declares the header row, which ties a ranking to its own cell class at a fixed height.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Ranking/View/Cells/QVRankingBaseTableViewCellItem.h"

#include <memory>

class QVRanking;

// The ranking's name and publishing year.
class QVRankingHeaderTableViewCellItem final : public QVRankingBaseTableViewCellItem {
public:
    // The title starts at 36, which leaves 92 for its lines, the gap and the year.
    static constexpr double kHeight = 128;

    // May be null; name and year are then empty.
    std::shared_ptr<QVRanking> ranking;

    std::string cellReuseIdentifier() const override { return "QVRankingHeaderTableViewCell"; }
    double heightForTableView(platform::TableView&) override { return kHeight; }
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;

protected:
    void registerCellClassForTableView(platform::TableView& tableView) override;
};
