#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class KVBTableViewManager;
class KVBTableViewSectionItemProtocol;
namespace platform {
class TableView;
}

// How a table page with HTML rows shows its sections: on a first display the rows above the
// first HTML row at once, then, on a later turn, every HTML row measured for the table's width,
// the rows' events wired and the whole list handed over (dissolving in on a first display). Only
// the latest display hands its rows over. Main thread only.
class QVEventInfoSectionsDisplay final
    : public std::enable_shared_from_this<QVEventInfoSectionsDisplay> {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;
    using Wiring = std::function<void(const SectionItems& sectionItems)>;
    static constexpr double kDissolveDuration = 0.25;

    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }

    void displaySectionItemsInTableView(const SectionItems& sectionItems,
                                        const std::shared_ptr<platform::TableView>& tableView,
                                        Wiring wiring);

private:
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
    uint64_t displayGeneration_ = 0;
};
