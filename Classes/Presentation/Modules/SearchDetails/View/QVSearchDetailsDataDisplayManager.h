/*
 * Declares the keeper of the list's sections, which works beside the view controller: the
 * controller hands it sections together with the table, while taps go straight to the output
 * without passing through the controller.
 */
#pragma once

#include "Platform/UI/TableViewScrollPosition.h"

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class KVBTableViewManager;
class KVBTableViewSectionItemProtocol;
class QVSearchDetailsViewOutput;
namespace platform {
class TableView;
}

// The show-all list's sections: a result row's tap reports its object.
class QVSearchDetailsDataDisplayManager final
    : public std::enable_shared_from_this<QVSearchDetailsDataDisplayManager> {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    std::shared_ptr<QVSearchDetailsViewOutput> output;

    // Null until displaySectionItemsInTableView has run once.
    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }

    void displaySectionItemsInTableView(const SectionItems& sectionItems,
                                        const std::shared_ptr<platform::TableView>& tableView);
    // After the present sections, animated.
    void addSectionItems(const SectionItems& sectionItems);
    // Replaces the select handler of each result row; displaying and adding call it themselves, so
    // sections passed to them need no separate call.
    void setupEventsHandlingForSectionItems(const SectionItems& sectionItems);
    SectionItems sectionItems() const;
    void scrollToCellItemInSectionItemAtScrollPosition(
        const std::shared_ptr<KVBTableViewCellItemProtocol>& cellItem,
        const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem,
        platform::TableViewScrollPosition position);

private:
    // The only place the sections are kept here; without it sectionItems() is empty.
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
};
