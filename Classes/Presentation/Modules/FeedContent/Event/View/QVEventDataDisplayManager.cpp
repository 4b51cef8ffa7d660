/*
 * Links the event's rows to the page's output. The shared sections display puts the sections in
 * the table and hands them back through a callback, where each action or info item gets its
 * handler. A tap on the action row then switches its loader on and calls the output method for its
 * action type. The loader flag also locks the row: further taps are ignored until
 * enableButtonLoader(false) is called.
 */
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventDataDisplayManager.h"

#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoSectionsDisplay.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/Cells/QVEventRequestTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewRowAnimation.h"

QVEventDataDisplayManager::QVEventDataDisplayManager()
    : display_(std::make_shared<QVEventInfoSectionsDisplay>()) {}

// The table manager belongs to the display object; callers here check it for null.
std::shared_ptr<KVBTableViewManager> QVEventDataDisplayManager::tableViewManager() const {
    return display_->tableViewManager();
}

void QVEventDataDisplayManager::displaySectionItemsInTableView(
    const SectionItems& sectionItems, const std::shared_ptr<platform::TableView>& tableView) {
    // shared_from_this needs a manager already held by a shared_ptr, so this can't be called from
    // the constructor. The weak pointer matters because the manager owns the display: a strong one
    // kept in the callback would form a cycle.
    std::weak_ptr<QVEventDataDisplayManager> weak = shared_from_this();
    display_->displaySectionItemsInTableView(
        sectionItems, tableView, [weak](const SectionItems& sections) {
            if (auto self = weak.lock()) self->setupEventsHandlingForSectionItems(sections);
        });
}

// Picks the handler by the item's class and leaves other rows alone. Calling it again for the same
// items just replaces their handlers.
void QVEventDataDisplayManager::setupEventsHandlingForSectionItems(
    const SectionItems& sectionItems) {
    std::weak_ptr<QVEventDataDisplayManager> weak = shared_from_this();
    for (const auto& section : sectionItems) {
        for (const auto& cell : section->cellItems()) {
            if (auto request = std::dynamic_pointer_cast<QVEventRequestTableViewCellItem>(cell)) {
                request->itemDidSelectBlock = [weak](platform::TableView& table,
                                                     const platform::IndexPath& path) {
                    if (auto self = weak.lock()) self->requestRowTapped(table, path);
                };
            } else if (auto html = std::dynamic_pointer_cast<QVEventInfoTableViewCellItem>(cell)) {
                html->itemDidSelectLinkWithURL = [weak](const platform::URL& url) {
                    // A link tapped after the manager or the output has gone is dropped.
                    auto self = weak.lock();
                    auto events = self ? self->output.lock() : nullptr;
                    if (events) events->didRequestURL(url);
                };
            }
        }
    }
}

void QVEventDataDisplayManager::requestRowTapped(platform::TableView& tableView,
                                                 const platform::IndexPath& indexPath) {
    // Done before any early return, so that an ignored tap doesn't leave the row selected.
    tableView.deselectRowAtIndexPathAnimated(indexPath, true);
    auto manager = tableViewManager();
    if (!manager) return;
    std::shared_ptr<QVEventRequestTableViewCellItem> row;
    const auto& sections = manager->sectionItems();
    // The path is looked up in the current sections. One past their end, or one that leads to
    // another kind of row, leaves the item null and the tap does nothing.
    if (indexPath.section < static_cast<int64_t>(sections.size())) {
        const auto& cells = sections[static_cast<size_t>(indexPath.section)]->cellItems();
        if (indexPath.row < static_cast<int64_t>(cells.size()))
            row = std::dynamic_pointer_cast<QVEventRequestTableViewCellItem>(
                cells[static_cast<size_t>(indexPath.row)]);
    }
    // A loader that is on means an action is still running, so a second tap must not send it
    // again.
    if (!row || row->loaderEnabled) return;
    // Comes before the call to the output: if the output answers at once and switches the loader
    // off, that must be the last word.
    enableButtonLoader(true);
    auto events = output.lock();
    switch (row->actionType) {
    case QVEventActionTypeRequestInvite:
        if (events) events->didTriggerInvitationEvent();
        break;
    case QVEventActionTypeRSVP:
        if (events) events->didTriggerRSVPEvent();
        break;
    case QVEventActionTypeCancel:
        if (events) events->didTriggerRSVPCancelEvent();
        break;
    // A pending invitation ends up here, since its disabled button doesn't stop the row from being
    // tapped.
    default:
        // Nothing is sent, so nothing would switch the loader off.
        enableButtonLoader(false);
    }
}

// Updates the first action row found and stops there; without one, nothing happens.
void QVEventDataDisplayManager::enableButtonLoader(bool enabled) {
    auto manager = tableViewManager();
    if (!manager) return;
    const auto& sections = manager->sectionItems();
    for (size_t s = 0; s < sections.size(); ++s) {
        const auto& cells = sections[s]->cellItems();
        for (size_t r = 0; r < cells.size(); ++r) {
            auto row = std::dynamic_pointer_cast<QVEventRequestTableViewCellItem>(cells[r]);
            if (!row) continue;
            // Set before the table is checked, so the state is kept even when there is no table to
            // redraw.
            row->loaderEnabled = enabled;
            auto table = manager->tableView();
            if (!table) return;
            table->beginUpdates();
            // The reload makes the item configure its cell again, which is what starts or stops
            // the button's loader. Only this row is redrawn, and without animation.
            table->reloadRowsAtIndexPathsWithRowAnimation(
                {platform::IndexPath::indexPathForRowInSection(static_cast<int64_t>(r),
                                                               static_cast<int64_t>(s))},
                platform::TableViewRowAnimation::None);
            table->endUpdates();
            return;
        }
    }
}
