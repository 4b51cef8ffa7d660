#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentDataDisplayManager.h"

#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/Cells/QVFeedNewsContentInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/Cells/QVFeedNewsContentShowMoreTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/UI/AnimationOptions.h"
#include "Platform/UI/TableView.h"

void QVFeedNewsContentDataDisplayManager::displaySectionItemsInTableView(
    const SectionItems& sectionItems, const std::shared_ptr<platform::TableView>& tableView) {
    if (!tableView) return;
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    const bool firstDisplay = tableViewManager_->sectionItems().empty();
    if (firstDisplay) {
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
    std::weak_ptr<QVFeedNewsContentDataDisplayManager> weak = shared_from_this();
    std::weak_ptr<platform::TableView> weakTable = tableView;
    platform::DispatchQueue::main()->async(
        [weak, weakTable, sectionItems, generation, firstDisplay] {
            auto self = weak.lock();
            auto table = weakTable.lock();
            if (!self || !table || generation != self->displayGeneration_) return;
            self->setupHTMLHeightForSectionItems(sectionItems, table->frame().size.width);
            self->setupEventsHandlingForSectionItems(sectionItems);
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

void QVFeedNewsContentDataDisplayManager::setupHTMLHeightForSectionItems(
    const SectionItems& sectionItems, double width) {
    QVEventInfoTableViewCellItem::setupHTMLHeightForSectionItems(sectionItems, width);
}

void QVFeedNewsContentDataDisplayManager::setupEventsHandlingForSectionItems(
    const SectionItems& sectionItems) {
    std::weak_ptr<QVFeedNewsContentDataDisplayManager> weak = shared_from_this();
    auto showMore = [weak](platform::TableView& table, const platform::IndexPath& path) {
        table.deselectRowAtIndexPathAnimated(path, true);
        auto self = weak.lock();
        auto events = self ? self->output.lock() : nullptr;
        if (events) events->didTriggerShowMoreButton();
    };
    for (const auto& section : sectionItems) {
        for (const auto& cell : section->cellItems()) {
            if (auto info =
                    std::dynamic_pointer_cast<QVFeedNewsContentInfoTableViewCellItem>(cell)) {
                info->itemDidSelectBlock = showMore;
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
                html->itemDidSelectLinkWithURL = [weak](const platform::URL& url) {
                    auto self = weak.lock();
                    auto events = self ? self->output.lock() : nullptr;
                    if (events) events->didRequestURL(url);
                };
            } else if (auto row = std::dynamic_pointer_cast<KVBTableViewCellItem>(cell)) {
                row->itemDidSelectBlock = [](platform::TableView& table,
                                             const platform::IndexPath& path) {
                    table.deselectRowAtIndexPathAnimated(path, true);
                };
            }
        }
    }
}
