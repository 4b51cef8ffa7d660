#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatDataDisplayManager.h"

#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatSystemNoticeTableViewSectionItem.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"

namespace {

constexpr auto kNoAnimation = platform::TableViewRowAnimation::None;

std::shared_ptr<QVChatMessage>
messageOfRow(const std::shared_ptr<KVBTableViewCellItemProtocol>& row) {
    auto item = std::dynamic_pointer_cast<QVChatBaseTableViewCellItem>(row);
    return item ? item->object : nullptr;
}

// The member's own message with a local identifier: the only kind an update or removal may find.
const std::string* ownLocalUUID(const std::shared_ptr<QVChatMessage>& message) {
    if (!message || message->messageType != QVChatMessageTypeOutbound || !message->localUUID ||
        message->localUUID->empty())
        return nullptr;
    return &*message->localUUID;
}

std::shared_ptr<QVChatMessage>
matchingObject(const std::vector<std::shared_ptr<QVBaseObject>>& objects,
               const std::shared_ptr<QVChatMessage>& rowMessage) {
    const std::string* row = ownLocalUUID(rowMessage);
    if (!row) return nullptr;
    for (const auto& object : objects) {
        const auto message = std::dynamic_pointer_cast<QVChatMessage>(object);
        const std::string* given = ownLocalUUID(message);
        if (given && *given == *row) return message;
    }
    return nullptr;
}

} // namespace

void QVChatDataDisplayManager::displayObjectsInTableView(
    const Objects& objects, const std::shared_ptr<platform::TableView>& tableView) {
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    tableViewManager_->setSectionItems(
        {sectionItemsFactory->sectionItemForObjectsAfterObject(objects, nullptr)});
}

void QVChatDataDisplayManager::appendObjectsInTableView(
    const Objects& objects, const std::shared_ptr<platform::TableView>& tableView) {
    if (!tableViewManager_ || tableViewManager_->sectionItems().empty())
        return displayObjectsInTableView(objects, tableView);
    const auto& sections = tableViewManager_->sectionItems();
    const auto& rows = sections.back()->cellItems();
    const std::shared_ptr<QVBaseObject> neighbour =
        rows.empty() ? nullptr : messageOfRow(rows.back());
    const int64_t index = int64_t(sections.size());
    tableViewManager_->insertSectionItemsAtIndexesWithRowAnimation(
        {sectionItemsFactory->sectionItemForObjectsAfterObject(objects, neighbour)}, {index},
        kNoAnimation);
}

void QVChatDataDisplayManager::prependObjectsInTableView(
    const Objects& objects, const std::shared_ptr<platform::TableView>& tableView) {
    if (!tableViewManager_ || tableViewManager_->sectionItems().empty())
        return displayObjectsInTableView(objects, tableView);
    removeTopSystemNotice();
    const auto& sections = tableViewManager_->sectionItems();
    std::shared_ptr<QVBaseObject> neighbour;
    if (!sections.empty() && !sections.front()->cellItems().empty())
        neighbour = messageOfRow(sections.front()->cellItems().front());
    tableViewManager_->insertSectionItemsAtIndexesWithRowAnimation(
        {sectionItemsFactory->sectionItemForObjectsBeforeObject(objects, neighbour)}, {0},
        kNoAnimation);
}

void QVChatDataDisplayManager::updateObjectsInTableView(
    const Objects& objects, const std::shared_ptr<platform::TableView>&) {
    if (!tableViewManager_) return;
    std::vector<platform::IndexPath> changed;
    const auto& sections = tableViewManager_->sectionItems();
    for (size_t section = 0; section < sections.size(); ++section) {
        const auto& rows = sections[section]->cellItems();
        for (size_t row = 0; row < rows.size(); ++row) {
            auto item = std::dynamic_pointer_cast<QVChatBaseTableViewCellItem>(rows[row]);
            if (!item) continue;
            if (auto replacement = matchingObject(objects, item->object)) {
                item->object = replacement;
                changed.push_back({int64_t(section), int64_t(row)});
            }
        }
    }
    if (changed.empty()) return;
    if (auto table = tableViewManager_->tableView())
        table->reloadRowsAtIndexPathsWithRowAnimation(changed, kNoAnimation);
}

void QVChatDataDisplayManager::removeObjectsInTableView(
    const Objects& objects, const std::shared_ptr<platform::TableView>&) {
    if (!tableViewManager_) return;
    const auto sections = tableViewManager_->sectionItems();
    for (const auto& section : sections) {
        KVBTableViewManager::CellItems gone;
        for (const auto& row : section->cellItems())
            if (matchingObject(objects, messageOfRow(row))) gone.push_back(row);
        tableViewManager_->removeCellItemsFromSectionItemWithRowAnimation(gone, section,
                                                                          kNoAnimation);
    }
}

void QVChatDataDisplayManager::prependSystemNotice(const std::string& notice) {
    if (!tableViewManager_) return;
    removeTopSystemNotice();
    tableViewManager_->insertSectionItemsAtIndexesWithRowAnimation(
        {sectionItemsFactory->sectionItemForSystemNotice(notice)}, {0}, kNoAnimation);
}

void QVChatDataDisplayManager::removeTopSystemNotice() {
    if (!tableViewManager_) return;
    const auto& sections = tableViewManager_->sectionItems();
    if (sections.empty() ||
        !std::dynamic_pointer_cast<QVChatSystemNoticeTableViewSectionItem>(sections.front()))
        return;
    tableViewManager_->removeSectionItemsWithRowAnimation({sections.front()}, kNoAnimation);
}

void QVChatDataDisplayManager::setScrollDelegate(
    const std::weak_ptr<platform::ScrollViewDelegate>& scrollDelegate) {
    if (tableViewManager_) tableViewManager_->setScrollDelegate(scrollDelegate);
}

void QVChatDataDisplayManager::didSelectCellWithObject(
    const std::shared_ptr<QVChatMessage>& message) {
    if (output) output->didSelectMessage(message);
}

void QVChatDataDisplayManager::didRequestContent(const std::shared_ptr<QVChatMessage>& message) {
    if (output) output->didSelectContent(message);
}

void QVChatDataDisplayManager::didRequestProfile(const std::shared_ptr<QVChatMessage>& message) {
    if (output) output->didSelectProfile(message);
}
