/*
 * Splits a display into a cheap part done at once and a costly part, the HTML measuring, put off
 * to a later turn of the main queue. Both parts feed the same table view manager, whose current
 * sections decide whether a display counts as the first. The object must be owned by a shared_ptr,
 * since the deferred block takes a weak reference to it.
 */
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoSectionsDisplay.h"

#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCellItem.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/UI/AnimationOptions.h"
#include "Platform/UI/TableView.h"

void QVEventInfoSectionsDisplay::displaySectionItemsInTableView(
    const SectionItems& sectionItems, const std::shared_ptr<platform::TableView>& tableView,
    Wiring wiring) {
    if (!tableView) return;
    // Made for the first table passed in and kept for later displays.
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    const bool firstDisplay = tableViewManager_->sectionItems().empty();
    if (firstDisplay) {
        // Sections [A, B], [C, html, D], [E] give a head of [A, B], [C]. The shortened sections
        // are new objects, so the caller's own stay whole for the full display. If an HTML row
        // comes first the head is empty.
        SectionItems head;
        for (const auto& section : sectionItems) {
            KVBTableViewSectionItemProtocol::CellItems rows;
            bool html = false;
            for (const auto& cell : section->cellItems()) {
                if (std::dynamic_pointer_cast<QVEventInfoTableViewCellItem>(cell)) {
                    html = true;
                    break;
                }
                rows.push_back(cell);
            }
            if (!rows.empty()) head.push_back(std::make_shared<KVBTableViewSectionItem>(rows));
            if (html) break;
        }
        tableViewManager_->setSectionItems(head);
    }
    const uint64_t generation = ++displayGeneration_;
    std::weak_ptr<QVEventInfoSectionsDisplay> weak = shared_from_this();
    std::weak_ptr<platform::TableView> weakTable = tableView;
    platform::DispatchQueue::main()->async(
        [weak, weakTable, sectionItems, generation, firstDisplay, wiring = std::move(wiring)] {
            auto self = weak.lock();
            auto table = weakTable.lock();
            // Two displays before this turn get generations 1 and 2; the first block finds 1
            // against 2 and drops out before measuring anything.
            if (!self || !table || generation != self->displayGeneration_) return;
            // Heights must be known before the manager gets the rows, because the table asks for
            // them when it lays the rows out; wiring also comes first, so rows appear with their
            // events connected.
            QVEventInfoTableViewCellItem::setupHTMLHeightForSectionItems(sectionItems,
                                                                         table->frame().size.width);
            if (wiring) wiring(sectionItems);
            auto manager = self->tableViewManager_;
            if (!firstDisplay) {
                manager->setSectionItems(sectionItems);
                return;
            }
            platform::View::transitionWithView(
                table, kDissolveDuration, platform::AnimationOptions::TransitionCrossDissolve,
                [manager, sectionItems] { manager->setSectionItems(sectionItems); });
        });
}
