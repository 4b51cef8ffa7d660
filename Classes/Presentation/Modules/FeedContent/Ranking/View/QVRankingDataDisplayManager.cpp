/*
 * Hands the page's sections to a table manager and makes the text rows expand on request. Each
 * display first equips the rows with their handlers and then passes the sections on, so a row
 * can't ask to expand before it has one.
 */
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingDataDisplayManager.h"

#include "Classes/Presentation/CommonCellItems/QVExpandableTextViewCellItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/TableView.h"

void QVRankingDataDisplayManager::displaySectionItemsInTableView(
    const SectionItems& sectionItems, const std::shared_ptr<platform::TableView>& tableView) {
    // Created on the first display and kept, so later calls only exchange the sections.
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    setupEventsHandlingForSectionItems(sectionItems);
    tableViewManager_->setSectionItems(sectionItems);
}

QVRankingDataDisplayManager::SectionItems QVRankingDataDisplayManager::sectionItems() const {
    // Empty before the first display.
    return tableViewManager_ ? tableViewManager_->sectionItems() : SectionItems{};
}

void QVRankingDataDisplayManager::setupEventsHandlingForSectionItems(
    const SectionItems& sectionItems) {
    // The rows live in this manager's table: a strong hold would keep both alive for ever.
    std::weak_ptr<QVRankingDataDisplayManager> weak = shared_from_this();
    for (const auto& section : sectionItems) {
        if (!section) continue;
        for (const auto& cell : section->cellItems()) {
            auto text = std::dynamic_pointer_cast<QVExpandableTextViewCellItem>(cell);
            if (!text) continue;
            // The row owns the handler, so a strong pointer to the row inside it would form a
            // cycle.
            std::weak_ptr<QVExpandableTextViewCellItem> weakText = text;
            text->itemDidRequestShowMoreBlock = [weak, weakText] {
                auto self = weak.lock();
                auto expanded = weakText.lock();
                auto table = self && self->tableViewManager_ ? self->tableViewManager_->tableView()
                                                             : nullptr;
                if (!expanded || !table) return;
                // The flag is set before the update, because the empty pair of calls makes the
                // table ask for row heights again, without reloading the cells.
                expanded->expanded = true;
                table->beginUpdates();
                table->endUpdates();
            };
        }
    }
}
