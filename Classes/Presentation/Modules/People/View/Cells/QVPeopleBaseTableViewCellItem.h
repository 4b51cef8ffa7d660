#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"
#include "Platform/UI/Point.h"

#include <functional>
#include <memory>

class KVBCollectionViewSectionItem;
class QVBaseObject;
class QVPeopleBaseTableViewCellItemDataDisplayManager;

// The 256-point carousel row of person cards. It keeps the carousel's position, so a reused
// cell shows it where the member left it, and reports the start of each sideways drag.
class QVPeopleBaseTableViewCellItem final
    : public KVBTableViewCellItem,
      public std::enable_shared_from_this<QVPeopleBaseTableViewCellItem> {
public:
    static constexpr const char* kCellReuseIdentifier = "QVPeopleBaseTableViewCell";
    static constexpr double kHeight = 256;

    std::shared_ptr<QVBaseObject> object;
    std::shared_ptr<QVPeopleBaseTableViewCellItemDataDisplayManager> dataDisplayManager;
    // The cards, in carousel order.
    std::shared_ptr<KVBCollectionViewSectionItem> sectionItem;
    std::function<void()> swipeRightBlock;
    std::function<void()> swipeLeftBlock;
    platform::Point collectionOffset;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
