/*
 * Brings sections to the table in two hops: HTML heights are measured on a serial queue, then the
 * main queue wires the rows and gives them to the table manager. A generation number ties the hops
 * together, so a result that a newer display has overtaken is dropped. Taps and links from the
 * wired rows go to the weakly held output. Later changes to the access request edit its item in
 * place and reload that one row.
 */
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentDataDisplayManager.h"

#include "Classes/Presentation/CommonCellItems/QVExpandableTextViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/Cells/QVSyndicateContentAccessRequestTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewRowAnimation.h"

void QVSyndicateContentDataDisplayManager::displaySectionItemsInTableView(
    const SectionItems& sectionItems, const std::shared_ptr<platform::TableView>& tableView,
    std::function<void()> handedOver) {
    // Without a table nothing is measured, the generation stays as it was and handedOver doesn't
    // run.
    if (!tableView) return;
    // Made once and bound to the first table, so later calls need to pass that same table.
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    // The width is read here, on the main thread; a reused page's empty list that is measured
    // after fresh sections must not replace them.
    const double width = tableView->frame().size.width;
    // If display A takes 1 and an empty display B takes 2 before A is measured, A comes back with
    // 1 against 2 and is dropped, while B goes through.
    const uint64_t generation = ++displayGeneration_;
    // Weak, so a measurement in flight doesn't keep the manager alive after its page is gone.
    std::weak_ptr<QVSyndicateContentDataDisplayManager> weak = shared_from_this();
    if (!measuring_) measuring_ = platform::DispatchQueue::makeSerial("syndicate.measuring");
    measuring_->async([weak, sectionItems, width, generation, handedOver = std::move(handedOver)] {
        QVEventInfoTableViewCellItem::setupHTMLHeightForSectionItems(sectionItems, width);
        platform::DispatchQueue::main()->async([weak, sectionItems, generation, handedOver] {
            auto self = weak.lock();
            // Checked on the main queue, where displayGeneration_ is also raised, so the counter
            // needs no lock.
            if (!self || generation != self->displayGeneration_) return;
            // Handlers go in before the table gets the rows, so a row can't be shown without them;
            // handedOver comes last, when the new sections are in place.
            self->setupEventsHandlingForSectionItems(sectionItems);
            self->tableViewManager_->setSectionItems(sectionItems);
            if (handedOver) handedOver();
        });
    });
}

QVSyndicateContentDataDisplayManager::SectionItems
QVSyndicateContentDataDisplayManager::sectionItems() const {
    // These are the sections last handed over; a display still being measured isn't among them,
    // and before the first display the list is empty.
    return tableViewManager_ ? tableViewManager_->sectionItems() : SectionItems{};
}

void QVSyndicateContentDataDisplayManager::setupEventsHandlingForSectionItems(
    const SectionItems& sectionItems) {
    // The blocks are stored in rows that the table manager, owned by this object, holds; a strong
    // capture would form a cycle and leak them all.
    std::weak_ptr<QVSyndicateContentDataDisplayManager> weak = shared_from_this();
    for (const auto& section : sectionItems) {
        if (!section) continue;
        for (const auto& cell : section->cellItems()) {
            if (auto request =
                    std::dynamic_pointer_cast<QVSyndicateContentAccessRequestTableViewCellItem>(
                        cell)) {
                request->buttonPressedBlock = [weak] {
                    auto self = weak.lock();
                    auto events = self ? self->output.lock() : nullptr;
                    if (events) events->didSelectRequestButton();
                };
                // A tap on the row outside the button just clears the selection; the request is
                // sent from the button alone.
                request->itemDidSelectBlock = [](platform::TableView& table,
                                                 const platform::IndexPath& path) {
                    table.deselectRowAtIndexPathAnimated(path, true);
                };
            } else if (auto text = std::dynamic_pointer_cast<QVExpandableTextViewCellItem>(cell)) {
                text->itemDidRequestShowMoreBlock = [weak] {
                    auto self = weak.lock();
                    auto table = self && self->tableViewManager_
                                     ? self->tableViewManager_->tableView()
                                     : nullptr;
                    if (!table) return;
                    // An empty update pair makes the table ask for row heights again and animate
                    // to them without reloading cells, which lets the text row grow.
                    table->beginUpdates();
                    table->endUpdates();
                };
            } else if (auto html = std::dynamic_pointer_cast<QVEventInfoTableViewCellItem>(cell)) {
                html->itemDidSelectLinkWithURL = [weak](const platform::URL& url) {
                    auto self = weak.lock();
                    auto events = self ? self->output.lock() : nullptr;
                    if (events) events->didRequestURL(url);
                };
            }
        }
    }
}

// Applies the change to the item first, then reloads its row, because the cell picks up the item's
// state in configureCell. Without a table or an access request row nothing happens, so callers
// needn't check whether the syndicate has one.
void QVSyndicateContentDataDisplayManager::updateAccessRequestItem(
    const std::function<void(QVSyndicateContentAccessRequestTableViewCellItem&)>& change) {
    auto table = tableViewManager_ ? tableViewManager_->tableView() : nullptr;
    if (!table) return;
    std::optional<platform::IndexPath> changed;
    const auto& sections = tableViewManager_->sectionItems();
    for (size_t section = 0; section < sections.size(); ++section) {
        const auto& rows = sections[section]->cellItems();
        for (size_t row = 0; row < rows.size(); ++row) {
            auto request =
                std::dynamic_pointer_cast<QVSyndicateContentAccessRequestTableViewCellItem>(
                    rows[row]);
            if (!request) continue;
            change(*request);
            changed = platform::IndexPath::indexPathForRowInSection(int64_t(row), int64_t(section));
            break;
        }
    }
    if (!changed) return;
    table->beginUpdates();
    // No animation, so the button doesn't flicker when its loader or title changes.
    table->reloadRowsAtIndexPathsWithRowAnimation({*changed},
                                                  platform::TableViewRowAnimation::None);
    table->endUpdates();
}

void QVSyndicateContentDataDisplayManager::enableButtonLoader(bool enabled) {
    updateAccessRequestItem([enabled](auto& request) { request.loaderEnabled = enabled; });
}

void QVSyndicateContentDataDisplayManager::setButtonTitle(const std::string& title) {
    // A relabelled request takes no more taps, like the row of a pending syndicate.
    updateAccessRequestItem([&title](auto& request) {
        request.title = title;
        request.enabled = false;
    });
}
