/*
 * Hands the preview's sections to the shared sections display and turns taps in their rows into
 * calls on the output. The display passes sections back through a callback, which attaches a
 * handler to each row according to its item type. Handlers hold the manager weakly and look up the
 * output at the time of the tap, so a tap after either is gone has no effect on the module. The
 * manager must be owned by a shared_ptr, since both methods call shared_from_this.
 */
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentDataDisplayManager.h"

#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoSectionsDisplay.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/Cells/QVFeedNewsContentInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/Cells/QVFeedNewsContentShowMoreTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/TableView.h"

QVFeedNewsContentDataDisplayManager::QVFeedNewsContentDataDisplayManager()
    : display_(std::make_shared<QVEventInfoSectionsDisplay>()) {}

std::shared_ptr<KVBTableViewManager> QVFeedNewsContentDataDisplayManager::tableViewManager() const {
    return display_->tableViewManager();
}

void QVFeedNewsContentDataDisplayManager::displaySectionItemsInTableView(
    const SectionItems& sectionItems, const std::shared_ptr<platform::TableView>& tableView) {
    // Held weakly because the manager owns the display: a strong pointer kept in the display's
    // callback would close an ownership cycle.
    std::weak_ptr<QVFeedNewsContentDataDisplayManager> weak = shared_from_this();
    display_->displaySectionItemsInTableView(
        sectionItems, tableView, [weak](const SectionItems& sections) {
            if (auto self = weak.lock()) self->setupEventsHandlingForSectionItems(sections);
        });
}

// Assigns handlers rather than adding them, so running it again over the same items replaces the
// blocks and one tap still gives one event.
void QVFeedNewsContentDataDisplayManager::setupEventsHandlingForSectionItems(
    const SectionItems& sectionItems) {
    std::weak_ptr<QVFeedNewsContentDataDisplayManager> weak = shared_from_this();
    auto showMore = [weak](platform::TableView& table, const platform::IndexPath& path) {
        // Runs before the output is looked up, so the row loses its selection even when nobody is
        // left to receive the event.
        table.deselectRowAtIndexPathAnimated(path, true);
        auto self = weak.lock();
        auto events = self ? self->output.lock() : nullptr;
        if (events) events->didTriggerShowMoreButton();
    };
    for (const auto& section : sectionItems) {
        for (const auto& cell : section->cellItems()) {
            // The info and show-more items also derive from KVBTableViewCellItem, so the general
            // branch has to come last or it would catch them and their taps would only deselect.
            if (auto info =
                    std::dynamic_pointer_cast<QVFeedNewsContentInfoTableViewCellItem>(cell)) {
                info->itemDidSelectBlock = showMore;
                // The button reports the same event as a tap on the row, but has no row selection
                // to clear.
                info->sourceButtonPressedBlock = [weak] {
                    auto self = weak.lock();
                    auto events = self ? self->output.lock() : nullptr;
                    if (events) events->didTriggerShowMoreButton();
                };
            } else if (auto more =
                           std::dynamic_pointer_cast<QVFeedNewsContentShowMoreTableViewCellItem>(
                               cell)) {
                more->itemDidSelectBlock = showMore;
            } else if (auto html = std::dynamic_pointer_cast<QVEventInfoTableViewCellItem>(cell)) {
                // Only link taps are wired for the HTML summary; its itemDidSelectBlock is left as
                // it was.
                html->itemDidSelectLinkWithURL = [weak](const platform::URL& url) {
                    auto self = weak.lock();
                    auto events = self ? self->output.lock() : nullptr;
                    if (events) events->didRequestURL(url);
                };
            } else if (auto row = std::dynamic_pointer_cast<KVBTableViewCellItem>(cell)) {
                // Rows with no action of their own still clear their selection, so they do not
                // stay marked after a tap.
                row->itemDidSelectBlock = [](platform::TableView& table,
                                             const platform::IndexPath& path) {
                    table.deselectRowAtIndexPathAnimated(path, true);
                };
            }
        }
    }
}
