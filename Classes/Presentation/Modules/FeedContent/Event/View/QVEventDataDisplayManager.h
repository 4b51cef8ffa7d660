#pragma once

#include <memory>
#include <vector>

class KVBTableViewManager;
class KVBTableViewSectionItemProtocol;
class QVEventInfoSectionsDisplay;
class QVEventViewOutput;
namespace platform {
struct IndexPath;
class TableView;
} // namespace platform

// Shows the event page's rows and turns a tap on the action row into the action its state
// offers; the action's loader lives in the row's item. Main thread only.
class QVEventDataDisplayManager final
    : public std::enable_shared_from_this<QVEventDataDisplayManager> {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    QVEventDataDisplayManager();

    std::weak_ptr<QVEventViewOutput> output;
    std::shared_ptr<KVBTableViewManager> tableViewManager() const;

    void displaySectionItemsInTableView(const SectionItems& sectionItems,
                                        const std::shared_ptr<platform::TableView>& tableView);
    void setupEventsHandlingForSectionItems(const SectionItems& sectionItems);
    void enableButtonLoader(bool enabled);

private:
    void requestRowTapped(platform::TableView& tableView, const platform::IndexPath& indexPath);

    std::shared_ptr<QVEventInfoSectionsDisplay> display_;
};
