/*
 * Puts section items into the table through a KVBTableViewManager and turns what happens in their
 * rows into events for the output. Displaying sections first attaches a callback to each kind of
 * row it knows, then hands the sections to the manager, so the rows are wired before they can
 * show. The same manager is later searched for the action row when its loader is switched.
 */
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentDataDisplayManager.h"

#include "Classes/Presentation/CommonCellItems/QVExpandableTextViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentActionTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentUserInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/TableView.h"

#include <optional>

void QVProfileContentDataDisplayManager::displaySectionItemsInTableView(
    const SectionItems& sectionItems, const std::shared_ptr<platform::TableView>& tableView) {
    if (!tableView) return;
    // Made for the first table received and kept, so later calls should pass that same table.
    // Until then tableViewManager_ is null, which enableButtonLoader checks for.
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    setupEventsHandlingForSectionItems(sectionItems);
    tableViewManager_->setSectionItems(sectionItems);
}

void QVProfileContentDataDisplayManager::setupEventsHandlingForSectionItems(
    const SectionItems& sectionItems) {
    // The blocks capture a weak pointer because the items end up in the manager this object owns:
    // a strong one would close a cycle and keep them both alive. shared_from_this needs this
    // object to be owned by a shared_ptr.
    std::weak_ptr<QVProfileContentDataDisplayManager> weak = shared_from_this();
    for (const auto& section : sectionItems) {
        for (const auto& cell : section->cellItems()) {
            // Separate from the chain below, so bio, member and action rows get this block as well
            // as their own. Wiring the same items again just replaces the blocks.
            if (auto row = std::dynamic_pointer_cast<KVBTableViewCellItem>(cell))
                row->itemDidSelectBlock = [](platform::TableView& table,
                                             const platform::IndexPath& path) {
                    table.deselectRowAtIndexPathAnimated(path, true);
                };
            if (auto bio = std::dynamic_pointer_cast<QVExpandableTextViewCellItem>(cell)) {
                bio->itemDidRequestShowMoreBlock = [weak] {
                    auto self = weak.lock();
                    auto table = self && self->tableViewManager_
                                     ? self->tableViewManager_->tableView()
                                     : nullptr;
                    if (!table) return;
                    // The empty update pair makes the table ask for row heights again, so the text
                    // row can grow without being reloaded.
                    table->beginUpdates();
                    table->endUpdates();
                };
            } else if (auto info =
                           std::dynamic_pointer_cast<QVProfileContentUserInfoTableViewCellItem>(
                               cell)) {
                info->itemDidRequestShowFirmBlock = [weak] {
                    auto self = weak.lock();
                    // The output is looked up at tap time, so one set after the sections were
                    // displayed still hears the tap, and one already gone is skipped.
                    auto events = self ? self->output.lock() : nullptr;
                    if (events) events->didTriggerShowFirmEvent();
                };
            } else if (auto action =
                           std::dynamic_pointer_cast<QVProfileContentActionTableViewCellItem>(
                               cell)) {
                action->actoinBlock = [weak](const std::shared_ptr<QVProfileAction>& tapped) {
                    auto self = weak.lock();
                    auto events = self ? self->output.lock() : nullptr;
                    if (events) events->didTriggerAction(tapped);
                };
            }
        }
    }
}

void QVProfileContentDataDisplayManager::enableButtonLoader(bool enabled) {
    if (!tableViewManager_) return;
    // Stays empty when there is no action row, and then nothing is reloaded.
    std::optional<platform::IndexPath> found;
    const auto& sections = tableViewManager_->sectionItems();
    for (size_t section = 0; section < sections.size(); ++section) {
        const auto& rows = sections[section]->cellItems();
        for (size_t row = 0; row < rows.size(); ++row) {
            auto action =
                std::dynamic_pointer_cast<QVProfileContentActionTableViewCellItem>(rows[row]);
            if (!action) continue;
            // Set on the item before the reload below, since the row is filled again from its
            // item. It stays set even when there is no table to reload.
            action->loaderEnabled = enabled;
            // Positions in the section list serve as table indexes: an action at the top of the
            // second section gives row 0, section 1.
            found = platform::IndexPath::indexPathForRowInSection(static_cast<int64_t>(row),
                                                                  static_cast<int64_t>(section));
            break;
        }
    }
    auto table = tableViewManager_->tableView();
    if (!found || !table) return;
    table->beginUpdates();
    // Reloaded without animation, so the button changes in place while the row stays still.
    table->reloadRowsAtIndexPathsWithRowAnimation({*found}, platform::TableViewRowAnimation::None);
    table->endUpdates();
}
