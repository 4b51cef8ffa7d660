#pragma once

#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventBaseTableViewCellItem.h"

#include <cstdint>

// The event page's action row: its title and whether it can be tapped follow the member's state
// towards the event; the loader shows while an action runs.
class QVEventRequestTableViewCellItem final : public QVEventBaseTableViewCellItem {
public:
    static constexpr double kHeight = 68;

    bool loaderEnabled = false;
    int32_t actionType = 0;

    std::string cellReuseIdentifier() const override { return "QVEventRequestTableViewCell"; }
    double heightForTableView(platform::TableView&) override { return kHeight; }
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
