#pragma once

#include <memory>
#include <vector>

class KVBTableViewManager;
class KVBTableViewSectionItemProtocol;
class QVEventInfoSectionsDisplay;
class QVJobContentViewOutput;
namespace platform {
class TableView;
}

// Shows the job page's rows and passes their taps on: the firm link, the action button and the
// description's links. Main thread only.
class QVJobContentDataDisplayManager final
    : public std::enable_shared_from_this<QVJobContentDataDisplayManager> {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    QVJobContentDataDisplayManager();

    std::weak_ptr<QVJobContentViewOutput> output;
    std::shared_ptr<KVBTableViewManager> tableViewManager() const;

    void displaySectionItemsInTableView(const SectionItems& sectionItems,
                                        const std::shared_ptr<platform::TableView>& tableView);
    void setupEventsHandlingForSectionItems(const SectionItems& sectionItems);
    void enableButtonLoader(bool enabled);

private:
    std::shared_ptr<QVEventInfoSectionsDisplay> display_;
};
