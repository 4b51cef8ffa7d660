#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <memory>
#include <string>

class QVDocument;

// A 44-point row of a document: its icon and its title, whatever the title's length.
class QVDocumentTableViewCellItem final : public KVBTableViewCellItem {
public:
    static constexpr double kHeight = 44;

    std::shared_ptr<QVDocument> object;

    // The name of the item class.
    static std::string cellReuseIdentifier();

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
