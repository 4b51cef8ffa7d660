/*
 * Wires the rows of the job page to the page's output and switches the loader on its button row.
 * The table work itself is left to the sections display, which calls back with the sections to be
 * wired; each item then gets blocks that look up the manager and its output at the moment of the
 * tap. Blocks hold weak references, so a tap after either object is gone does nothing.
 */
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentDataDisplayManager.h"

#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoSectionsDisplay.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentBaseButtonTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentMainInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewRowAnimation.h"

#include <optional>

QVJobContentDataDisplayManager::QVJobContentDataDisplayManager()
    : display_(std::make_shared<QVEventInfoSectionsDisplay>()) {}

std::shared_ptr<KVBTableViewManager> QVJobContentDataDisplayManager::tableViewManager() const {
    return display_->tableViewManager();
}

void QVJobContentDataDisplayManager::displaySectionItemsInTableView(
    const SectionItems& sectionItems, const std::shared_ptr<platform::TableView>& tableView) {
    // The display belongs to this manager, so a strong reference in the callback could keep both
    // alive for good. shared_from_this() also requires that a shared_ptr already owns the manager.
    std::weak_ptr<QVJobContentDataDisplayManager> weak = shared_from_this();
    display_->displaySectionItemsInTableView(
        sectionItems, tableView, [weak](const SectionItems& sections) {
            if (auto self = weak.lock()) self->setupEventsHandlingForSectionItems(sections);
        });
}

void QVJobContentDataDisplayManager::setupEventsHandlingForSectionItems(
    const SectionItems& sectionItems) {
    std::weak_ptr<QVJobContentDataDisplayManager> weak = shared_from_this();
    // Makes a block from a pointer to an output method. The output is locked when the block runs,
    // not here, so an output assigned after the wiring still gets the events.
    const auto send = [weak](void (QVJobContentViewOutput::*event)()) {
        return [weak, event] {
            auto self = weak.lock();
            auto events = self ? self->output.lock() : nullptr;
            if (events) ((*events).*event)();
        };
    };
    // Takes the highlight off a tapped row; the action hangs on the button inside it, not on the
    // selection.
    const auto deselect = [](platform::TableView& table, const platform::IndexPath& path) {
        table.deselectRowAtIndexPathAnimated(path, true);
    };
    for (const auto& section : sectionItems) {
        for (const auto& cell : section->cellItems()) {
            // The order of the casts matters: the first match wins, and an item of none of these
            // types keeps its blocks unchanged.
            if (auto info =
                    std::dynamic_pointer_cast<QVJobContentMainInfoTableViewCellItem>(cell)) {
                info->firmButtonPressedBlock = send(&QVJobContentViewOutput::didSelectFirm);
                info->itemDidSelectBlock = deselect;
            } else if (auto job = std::dynamic_pointer_cast<QVJobContentJobButtonTableViewCellItem>(
                           cell)) {
                // Tested ahead of the base button type, so an item that matches both casts sends
                // the apply event and not the source one.
                job->buttonPressedBlock = send(&QVJobContentViewOutput::didSelectApplyJobButton);
                job->itemDidSelectBlock = deselect;
            } else if (auto button =
                           std::dynamic_pointer_cast<QVJobContentBaseButtonTableViewCellItem>(
                               cell)) {
                button->buttonPressedBlock = send(&QVJobContentViewOutput::didSelectSourceButton);
                button->itemDidSelectBlock = deselect;
            } else if (auto html = std::dynamic_pointer_cast<QVEventInfoTableViewCellItem>(cell)) {
                // Written out rather than made with send(), because this event carries an
                // argument, the URL.
                html->itemDidSelectLinkWithURL = [weak](const platform::URL& url) {
                    auto self = weak.lock();
                    auto events = self ? self->output.lock() : nullptr;
                    if (events) events->didRequestURL(url);
                };
            }
        }
    }
}

void QVJobContentDataDisplayManager::enableButtonLoader(bool enabled) {
    auto manager = tableViewManager();
    if (!manager) return;
    std::optional<platform::IndexPath> found;
    const auto& sections = manager->sectionItems();
    for (size_t s = 0; s < sections.size(); ++s) {
        const auto& cells = sections[s]->cellItems();
        for (size_t r = 0; r < cells.size(); ++r) {
            auto button =
                std::dynamic_pointer_cast<QVJobContentBaseButtonTableViewCellItem>(cells[r]);
            if (!button) continue;
            // The state is stored on the item, so it is set even when there is no table to redraw.
            button->loaderEnabled = enabled;
            // The path is built from the loop's positions: the first row of the second section is
            // row 0, section 1.
            found = platform::IndexPath::indexPathForRowInSection(static_cast<int64_t>(r),
                                                                  static_cast<int64_t>(s));
            break;
        }
    }
    auto table = manager->tableView();
    if (!found || !table) return;
    table->beginUpdates();
    // Reloading makes the table ask for the row again, which is how the new flag reaches the
    // screen. No animation is used, so the button doesn't flicker as its loader changes.
    table->reloadRowsAtIndexPathsWithRowAnimation({*found}, platform::TableViewRowAnimation::None);
    table->endUpdates();
}
