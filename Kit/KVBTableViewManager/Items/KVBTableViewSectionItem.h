#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"

// A section of rows with optional plain header and footer titles, each 22 points high when set
// (even when empty) and 0 when absent. Used as it is by most screens.
class KVBTableViewSectionItem : public KVBTableViewSectionItemProtocol {
public:
    KVBTableViewSectionItem() = default;
    explicit KVBTableViewSectionItem(CellItems cellItems);

    std::optional<std::string> headerTitle;
    std::optional<std::string> footerTitle;

    const CellItems& cellItems() const override { return cellItems_; }
    void setCellItems(CellItems cellItems) override { cellItems_ = std::move(cellItems); }

    std::optional<std::string> titleForHeaderInTableView(platform::TableView& tableView) override;
    double heightForHeaderInTableView(platform::TableView& tableView) override;
    std::optional<std::string> titleForFooterInTableView(platform::TableView& tableView) override;
    double heightForFooterInTableView(platform::TableView& tableView) override;

private:
    CellItems cellItems_;
};
