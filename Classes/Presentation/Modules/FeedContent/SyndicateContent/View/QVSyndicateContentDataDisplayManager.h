#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class KVBTableViewManager;
class KVBTableViewSectionItemProtocol;
class QVSyndicateContentAccessRequestTableViewCellItem;
class QVSyndicateContentViewOutput;
namespace platform {
class DispatchQueue;
class TableView;
} // namespace platform

// Hands the syndicate page's sections to its table once their HTML rows are measured off the
// main thread, wires the page's own rows and relabels the access request. Only the latest display
// hands its rows over. Main thread only, but for the measuring.
class QVSyndicateContentDataDisplayManager final
    : public std::enable_shared_from_this<QVSyndicateContentDataDisplayManager> {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    std::weak_ptr<QVSyndicateContentViewOutput> output;
    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }

    // `handedOver` runs once the table shows these sections, not when a later display overtook.
    void displaySectionItemsInTableView(const SectionItems& sectionItems,
                                        const std::shared_ptr<platform::TableView>& tableView,
                                        std::function<void()> handedOver = {});
    SectionItems sectionItems() const;
    void enableButtonLoader(bool enabled);
    void setButtonTitle(const std::string& title);
    void setupEventsHandlingForSectionItems(const SectionItems& sectionItems);

private:
    void updateAccessRequestItem(
        const std::function<void(QVSyndicateContentAccessRequestTableViewCellItem&)>& change);

    std::shared_ptr<KVBTableViewManager> tableViewManager_;
    uint64_t displayGeneration_ = 0;
    // One display is measured at a time: two in flight may hold the same rows.
    std::shared_ptr<platform::DispatchQueue> measuring_;
};
