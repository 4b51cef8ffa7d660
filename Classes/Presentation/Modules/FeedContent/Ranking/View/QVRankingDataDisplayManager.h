#pragma once

#include <memory>
#include <vector>

class KVBTableViewManager;
class KVBTableViewSectionItemProtocol;
namespace platform {
class TableView;
}

// Hands the ranking page's sections to its table and lets the description expand; the ranked
// members' rows keep their own wiring. Main thread only.
class QVRankingDataDisplayManager final
    : public std::enable_shared_from_this<QVRankingDataDisplayManager> {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }

    void displaySectionItemsInTableView(const SectionItems& sectionItems,
                                        const std::shared_ptr<platform::TableView>& tableView);
    SectionItems sectionItems() const;
    void setupEventsHandlingForSectionItems(const SectionItems& sectionItems);

private:
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
};
