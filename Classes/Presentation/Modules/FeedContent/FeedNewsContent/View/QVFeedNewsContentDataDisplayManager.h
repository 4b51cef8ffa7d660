#pragma once

#include <memory>
#include <vector>

class KVBTableViewManager;
class KVBTableViewSectionItemProtocol;
class QVEventInfoSectionsDisplay;
class QVFeedNewsContentViewOutput;
namespace platform {
class TableView;
}

// Shows the preview list: the rows above the HTML summary at once on a first display, the whole
// list once the summary is measured (with a cross-dissolve on a first display), and wires the
// rows' events. Main thread only.
class QVFeedNewsContentDataDisplayManager final
    : public std::enable_shared_from_this<QVFeedNewsContentDataDisplayManager> {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    QVFeedNewsContentDataDisplayManager();

    std::weak_ptr<QVFeedNewsContentViewOutput> output;
    std::shared_ptr<KVBTableViewManager> tableViewManager() const;

    void displaySectionItemsInTableView(const SectionItems& sectionItems,
                                        const std::shared_ptr<platform::TableView>& tableView);
    void setupEventsHandlingForSectionItems(const SectionItems& sectionItems);

private:
    std::shared_ptr<QVEventInfoSectionsDisplay> display_;
};
