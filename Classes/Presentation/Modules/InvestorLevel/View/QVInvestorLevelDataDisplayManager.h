#pragma once

#include <memory>
#include <vector>

namespace platform {
class TableView;
}

class KVBTableViewManager;
class KVBTableViewSectionItemProtocol;
class QVInvestorLevelViewOutput;

// Shows the level rows and sends each choice to the presenter. Main thread only.
class QVInvestorLevelDataDisplayManager final {
public:
    std::shared_ptr<QVInvestorLevelViewOutput> output;

    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }
    void displaySectionItemsInTableView(
        std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> sections,
        const std::shared_ptr<platform::TableView>& tableView);
    void deselectAllItems();

private:
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
};
