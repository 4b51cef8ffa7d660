#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"
#include "Platform/UI/Color.h"

#include <optional>
#include <string>

// An empty row of a given height and colour (white unless set), without selection highlight.
// Every spacer shares one reuse identifier.
class QVFeedSpacerTableViewCellItem : public KVBTableViewCellItem {
public:
    static constexpr const char* kCellReuseIdentifier = "QVFeedSpacerTableViewCell";

    double height = 0;
    // Reading an unset colour stores and answers white.
    platform::Color color();
    void setColor(platform::Color value) { color_ = value; }

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void
    willDisplayCellForTableViewAtIndexPath(const std::shared_ptr<platform::TableViewCell>& cell,
                                           platform::TableView& tableView,
                                           const platform::IndexPath& indexPath) override;

private:
    std::optional<platform::Color> color_;
};
