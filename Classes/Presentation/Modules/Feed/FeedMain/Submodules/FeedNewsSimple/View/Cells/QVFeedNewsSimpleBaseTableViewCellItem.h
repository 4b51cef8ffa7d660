#pragma once

#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"

#include <memory>

class QVFeedNewsSimple;

// The row of one simple news item, 114 points high whatever its headline.
class QVFeedNewsSimpleBaseTableViewCellItem : public QVActionableTableViewCellItem {
public:
    static constexpr double kHeight = 114;
    static constexpr const char* kPlaceholderImageName = "iconLoadingNewsSimple";

    std::shared_ptr<QVFeedNewsSimple> feedNews;

    // The item class's name, not the cell's.
    static std::string cellReuseIdentifier();

    std::shared_ptr<QVBaseObject> bookmarkObject() const override;
    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
