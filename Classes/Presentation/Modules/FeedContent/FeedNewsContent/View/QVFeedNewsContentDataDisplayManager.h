#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class KVBTableViewManager;
class KVBTableViewSectionItemProtocol;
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
    static constexpr double kDissolveDuration = 0.25;

    std::weak_ptr<QVFeedNewsContentViewOutput> output;
    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }

    void displaySectionItemsInTableView(const SectionItems& sectionItems,
                                        const std::shared_ptr<platform::TableView>& tableView);
    void setupHTMLHeightForSectionItems(const SectionItems& sectionItems, double width);
    void setupEventsHandlingForSectionItems(const SectionItems& sectionItems);

private:
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
    // Only the latest display hands its rows to the table.
    uint64_t displayGeneration_ = 0;
};
