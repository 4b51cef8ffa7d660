#pragma once

#include <memory>
#include <vector>

class KVBTableViewManager;
class QVChatsContactsViewOutput;
class QVContactsCellItemsFactory;
class QVServerContact;
namespace platform {
class ScrollViewDelegate;
class TableView;
} // namespace platform

// The "All contacts" list: one section, a spacer of the top offset first while it is above 0,
// then a row per contact in loading order. Main thread only.
class QVContactsDataDisplayManager final {
public:
    using Contacts = std::vector<std::shared_ptr<QVServerContact>>;

    std::shared_ptr<QVChatsContactsViewOutput> output;
    std::shared_ptr<QVContactsCellItemsFactory> cellItemsFactory;
    std::weak_ptr<platform::ScrollViewDelegate> tableViewManagerScrollDelegate;

    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }
    double topOffset() const { return topOffset_; }
    // Takes effect at the next display.
    void setTopOffset(double offset) { topOffset_ = offset; }
    void setTopOffsetAnimated(double offset, bool animated);

    void displayObjectsInTableView(const Contacts& contacts,
                                   const std::shared_ptr<platform::TableView>& tableView);
    void appendObjects(const Contacts& contacts);

private:
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
    double topOffset_ = 0;
};
