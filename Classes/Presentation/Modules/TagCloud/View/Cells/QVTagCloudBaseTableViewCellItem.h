/*
 * Declares the row item that outlives the reusable cells and so keeps their state, such as the
 * scroll offset and whether the cloud is open. It must be owned by a shared_ptr, because measuring
 * and configuring both call shared_from_this().
 */
#pragma once

#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudCollectionTableViewCellDelegate.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"
#include "Platform/UI/Point.h"

#include <functional>
#include <memory>

class KVBCollectionViewSectionItemProtocol;
class QVBaseObject;
class QVTagCloudBaseTableViewCellItemDataDisplayManager;
class QVTagCloudBaseTableViewCellItemDataSizeManager;

// The row of a tag cloud: its height measured from the laid-out chips, at most 185 points until
// "SHOW MORE" opens it for good.
class QVTagCloudBaseTableViewCellItem final
    : public KVBTableViewCellItem,
      public QVTagCloudCollectionTableViewCellDelegate,
      public std::enable_shared_from_this<QVTagCloudBaseTableViewCellItem> {
public:
    static constexpr const char* kCellReuseIdentifier = "QVTagCloudCollectionTableViewCell";

    // Read by both heightForTableView and configureCell; after changing it, the row has to be
    // measured and configured again to show it.
    bool expanded = false;
    // Off by default: chips ignore touches until the owner turns this on before the row is
    // configured.
    bool selectionEnabled = false;
    // Reported with a show-more request.
    std::shared_ptr<QVBaseObject> object;
    // Owned here, while the manager refers back to the row weakly, so the two do not keep each
    // other alive.
    std::shared_ptr<QVTagCloudBaseTableViewCellItemDataDisplayManager> dataDisplayManager;
    std::shared_ptr<QVTagCloudBaseTableViewCellItemDataSizeManager> dataSizeManager;
    // The same section is used for measuring and for showing. If it is null, the display manager
    // leaves the collection empty.
    std::shared_ptr<KVBCollectionViewSectionItemProtocol> sectionItem;
    std::function<void()> itemDidRequestShowMoreBlock;
    // Written by dataDisplayManager as the chips scroll and put back by configureCell, so the
    // position survives cell reuse.
    platform::Point collectionOffset;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;

    void tagCloudCollectionTableViewCellDidRequestShowMore(
        const std::shared_ptr<QVTagCloudCollectionTableViewCell>& cell) override;
};
