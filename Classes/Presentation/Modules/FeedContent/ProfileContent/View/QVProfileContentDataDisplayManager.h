#pragma once

#include <memory>
#include <vector>

class KVBTableViewManager;
class KVBTableViewSectionItemProtocol;
class QVProfileContentViewOutput;
namespace platform {
class TableView;
}

// Hands the profile page's sections to its table and wires the rows' events. Main thread only.
class QVProfileContentDataDisplayManager final
    : public std::enable_shared_from_this<QVProfileContentDataDisplayManager> {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    std::weak_ptr<QVProfileContentViewOutput> output;
    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }

    void displaySectionItemsInTableView(const SectionItems& sectionItems,
                                        const std::shared_ptr<platform::TableView>& tableView);
    void setupEventsHandlingForSectionItems(const SectionItems& sectionItems);
    // The action row's button spins or shows its title again.
    void enableButtonLoader(bool enabled);

private:
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
};
