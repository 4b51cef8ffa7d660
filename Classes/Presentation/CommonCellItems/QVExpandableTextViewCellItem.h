#pragma once

#include "Classes/Presentation/CommonViews/ExpandableText/QVExpandableTextViewCellDelegate.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <functional>
#include <memory>
#include <string>

// A row of plain or HTML text collapsed to four lines with "more"; the expanded state lives here,
// across cell reuse. Heights come from one shared prototype cell.
class QVExpandableTextViewCellItem
    : public KVBTableViewCellItem,
      public QVExpandableTextViewCellDelegate,
      public std::enable_shared_from_this<QVExpandableTextViewCellItem> {
public:
    static constexpr uint64_t kCollapsedNumberOfLines = 4;

    std::string text;
    std::string htmlString;
    bool expanded = false;
    std::function<void()> itemDidRequestShowMoreBlock;

    std::string cellReuseIdentifier() const;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void expandableTextViewCellDidToggle(QVExpandableTextViewCell& cell) override;
};
