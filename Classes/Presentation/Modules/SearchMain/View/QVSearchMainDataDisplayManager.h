#pragma once

#include <memory>
#include <vector>

class KVBTableViewManager;
class KVBTableViewSectionItemProtocol;
class QVSearchMainViewOutput;
namespace platform {
class TableView;
}

// Puts the sections the presenter hands over into the search screen's table. The rows' taps are
// set by the sections' own modules.
class QVSearchMainDataDisplayManager final {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    std::shared_ptr<QVSearchMainViewOutput> output;

    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }

    // The table manager is made at the first display, bound to that table.
    void displaySectionItemsInTableView(const SectionItems& sectionItems,
                                        const std::shared_ptr<platform::TableView>& tableView);

private:
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
};
