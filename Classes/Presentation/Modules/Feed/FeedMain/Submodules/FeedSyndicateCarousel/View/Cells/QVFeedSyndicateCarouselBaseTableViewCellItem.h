#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"
#include "Platform/UI/Point.h"

#include <functional>
#include <memory>

class KVBCollectionViewSectionItem;
class QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager;

// The carousel row: a strip of syndicate cards that keeps its position across reuse of the
// row's cell and reports the start of each sideways drag.
class QVFeedSyndicateCarouselBaseTableViewCellItem final
    : public KVBTableViewCellItem,
      public std::enable_shared_from_this<QVFeedSyndicateCarouselBaseTableViewCellItem> {
public:
    static constexpr const char* kCellReuseIdentifier = "QVFeedSyndicateCarouselTableViewCell";
    static constexpr double kHeightRatio = 1.05;

    std::shared_ptr<QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager>
        dataDisplayManager;
    std::shared_ptr<KVBCollectionViewSectionItem> sectionItem;
    platform::Point collectionOffset;
    std::function<void()> swipeRightBlock;
    std::function<void()> swipeLeftBlock;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
