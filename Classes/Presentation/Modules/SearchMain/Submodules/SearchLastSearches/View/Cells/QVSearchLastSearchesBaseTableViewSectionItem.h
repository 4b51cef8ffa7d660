#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

// The last searches' section: an empty gap of a sixteenth of the screen's height above its rows.
class QVSearchLastSearchesBaseTableViewSectionItem final : public KVBTableViewSectionItem {
public:
    using KVBTableViewSectionItem::KVBTableViewSectionItem;

    double heightForHeaderInTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::View>
    viewForHeaderInTableView(platform::TableView& tableView) override;
};
