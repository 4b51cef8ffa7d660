#pragma once

#include "Platform/UI/TableViewScrollPosition.h"

#include <functional>
#include <memory>
#include <vector>

class KVBTableViewManager;
class KVBTableViewSectionItem;
class QVActionableTableViewCellItem;
class QVBookmarksMainCellItemsFactory;
class QVBookmarksMainViewOutput;
class QVFeedObject;
namespace platform {
class ScrollViewDelegate;
class TableView;
class TableViewCell;
} // namespace platform

// The bookmarks list as one table section: replaced, extended at either end, shrunk with
// animation, scrolled, and single rows refreshed for their loaders. Rows are found by the unique
// id of their object, removed by equality of the whole object. Main thread only.
class QVBookmarksMainDataDisplayManager {
public:
    using Object = std::shared_ptr<QVFeedObject>;
    using Objects = std::vector<Object>;
    using CellItem = std::shared_ptr<QVActionableTableViewCellItem>;

    std::shared_ptr<QVBookmarksMainViewOutput> output;
    std::shared_ptr<QVBookmarksMainCellItemsFactory> cellItemsFactory;
    std::weak_ptr<platform::ScrollViewDelegate> tableViewManagerScrollDelegate;

    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }
    const std::shared_ptr<KVBTableViewSectionItem>& sectionItem() const { return sectionItem_; }

    void displayObjectsInTableView(const Objects& objects,
                                   const std::shared_ptr<platform::TableView>& tableView);
    void addObjectsToTop(const Objects& objects);
    void addObjectsToBottom(const Objects& objects);
    // The completion runs once the rows' removal has ended, also when no row went.
    void removeObjectsWithCompletion(const Objects& objects, std::function<void()> completion);
    void reloadObject(const Object& object);
    void showShareActionForObject(const Object& object);
    void hideShareActionForObject(const Object& object);
    void showDownvoteLoaderForObject(const Object& object);
    void hideDownvoteLoaderForObject(const Object& object);
    void hideActionsForObject(const Object& object);
    void scrollToObjectArScrollPosition(const Object& object,
                                        platform::TableViewScrollPosition position);
    bool hasObjects() const;

    CellItem cellItemForObject(const Object& object) const;
    std::shared_ptr<platform::TableViewCell> cellForCellItem(const CellItem& cellItem) const;

private:
    void insertObjectsAtRow(const Objects& objects, int64_t row);
    void setShareLoader(const Object& object, bool enabled);
    void setDownvoteLoader(const Object& object, bool enabled);
    void reconfigure(const CellItem& cellItem);

    std::shared_ptr<KVBTableViewManager> tableViewManager_;
    std::shared_ptr<KVBTableViewSectionItem> sectionItem_;
};
