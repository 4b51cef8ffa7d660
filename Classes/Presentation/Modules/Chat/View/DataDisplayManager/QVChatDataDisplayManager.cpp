/*
 * Keeps the conversation's table in step with its messages by adding, changing and removing
 * sections and rows through one table manager. The first display creates that manager; until then
 * updates, removals and notices do nothing, while an append or a prepend falls back to a full
 * display. Rows are traced back to their message or event, which decides where day separators go
 * and which rows an update or removal touches. Taps go the other way, from a row through this
 * object to the output.
 */
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatDataDisplayManager.h"

#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatEventTableViewCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatSeparatorTableViewCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatSystemNoticeTableViewSectionItem.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Foundation/Calendar.h"

#include <optional>

namespace {

constexpr auto kNoAnimation = platform::TableViewRowAnimation::None;

// The cast gives null for a row of another kind, so callers may pass any row. One message can have
// two rows, its card and its bubble.
std::shared_ptr<QVChatMessage>
messageOfRow(const std::shared_ptr<KVBTableViewCellItemProtocol>& row) {
    auto item = std::dynamic_pointer_cast<QVChatBaseTableViewCellItem>(row);
    return item ? item->object : nullptr;
}

// The message or event a row shows: what a day separator next to it is decided by.
std::shared_ptr<QVBaseObject>
datedObjectOfRow(const std::shared_ptr<KVBTableViewCellItemProtocol>& row) {
    if (auto message = messageOfRow(row)) return message;
    auto event = std::dynamic_pointer_cast<QVChatEventTableViewCellItem>(row);
    return event ? event->object : nullptr;
}

// Empty for null and for an object that is neither message nor event; a dynamic cast of null gives
// null, so callers need no check of their own.
std::optional<QVDate> dateOfDatedObject(const std::shared_ptr<QVBaseObject>& object) {
    if (auto message = std::dynamic_pointer_cast<QVChatMessage>(object)) return message->date;
    if (auto event = std::dynamic_pointer_cast<QVChatEvent>(object)) return event->date;
    return std::nullopt;
}

// The member's own message with a local identifier: the only kind an update or removal may find.
const std::string* ownLocalUUID(const std::shared_ptr<QVChatMessage>& message) {
    if (!message || message->messageType != QVChatMessageTypeOutbound || !message->localUUID ||
        message->localUUID->empty())
        return nullptr;
    // Points into the message's own string, so it must not outlive the message.
    return &*message->localUUID;
}

// Both sides go through ownLocalUUID, so an inbound message with identifier "a1" does not match an
// outbound row with "a1". If the batch holds the identifier twice, the first one wins.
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
    // The batch is passed as the only section; nullptr stands for no row above it, so it opens
    // with a day separator.
    tableViewManager_->setSectionItems(
        {sectionItemsFactory->sectionItemForObjectsAfterObject(objects, nullptr)});
}

void QVChatDataDisplayManager::appendObjectsInTableView(
    const Objects& objects, const std::shared_ptr<platform::TableView>& tableView) {
    if (!tableViewManager_ || tableViewManager_->sectionItems().empty())
        return displayObjectsInTableView(objects, tableView);
    const auto& sections = tableViewManager_->sectionItems();
    // Events count too: a message of the same day as the event above it needs no separator.
    std::shared_ptr<QVBaseObject> neighbour;
    // Walks from the newest row upwards, across sections, past separators and empty sections, to
    // the first row with a message or event. If there is none, the neighbour stays null and the
    // batch opens with a separator.
    for (auto section = sections.rbegin(); section != sections.rend() && !neighbour; ++section) {
        const auto& rows = (*section)->cellItems();
        for (auto row = rows.rbegin(); row != rows.rend() && !neighbour; ++row)
            neighbour = datedObjectOfRow(*row);
    }
    // Taken before the insertion: with three sections, 0 to 2, the new one goes in at 3.
    const int64_t index = int64_t(sections.size());
    tableViewManager_->insertSectionItemsAtIndexesWithRowAnimation(
        {sectionItemsFactory->sectionItemForObjectsAfterObject(objects, neighbour)}, {index},
        kNoAnimation);
}

void QVChatDataDisplayManager::prependObjectsInTableView(
    const Objects& objects, const std::shared_ptr<platform::TableView>& tableView) {
    if (!tableViewManager_ || tableViewManager_->sectionItems().empty())
        return displayObjectsInTableView(objects, tableView);
    // Must come first: the batch goes in at index 0 and would otherwise land above the notice,
    // whose row would also be taken for the top of the conversation. The notice is not put back
    // afterwards.
    removeTopSystemNotice();
    std::shared_ptr<KVBTableViewSectionItemProtocol> topSection;
    std::shared_ptr<KVBTableViewCellItemProtocol> top;
    // Finds the first row still shown; sections without rows are passed over, and with no rows at
    // all `top` stays null.
    for (const auto& section : tableViewManager_->sectionItems()) {
        if (section->cellItems().empty()) continue;
        topSection = section;
        top = section->cellItems().front();
        break;
    }
    tableViewManager_->insertSectionItemsAtIndexesWithRowAnimation(
        {sectionItemsFactory->sectionItemForObjectsBeforeObject(objects, top ? datedObjectOfRow(top)
                                                                             : nullptr)},
        {0}, kNoAnimation);
    // The batch now starts the day that the old top separator started.
    auto separator = std::dynamic_pointer_cast<QVChatSeparatorTableViewCellItem>(top);
    const auto last = dateOfDatedObject(objects.empty() ? nullptr : objects.back());
    // If the old top separator is for 5 May and the batch ends on 5 May, the separator would split
    // that day and goes; if the batch ends on 4 May, it stays. An empty batch has no last date and
    // leaves it alone. The section is named by pointer because the insertion has moved its index.
    if (separator && separator->date && last &&
        platform::Calendar::current().isDateInSameDayAsDate(*last, *separator->date))
        tableViewManager_->removeCellItemsFromSectionItemWithRowAnimation({top}, topSection,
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
            // The scan goes on after a match, since a message's card and bubble must both get the
            // new object.
            if (auto replacement = matchingObject(objects, item->object)) {
                // The object is swapped inside the existing row, so no row is added or taken away
                // and the index paths gathered so far stay valid. Day separators are not worked
                // out again.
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
    // A copy, so the loop does not depend on the manager's own list while rows are being removed.
    const auto sections = tableViewManager_->sectionItems();
    for (const auto& section : sections) {
        KVBTableViewManager::CellItems gone;
        // Rows are gathered first and removed after the loop, so the list being walked does not
        // change under it. Separators never match and stay.
        for (const auto& row : section->cellItems())
            if (matchingObject(objects, messageOfRow(row))) gone.push_back(row);
        tableViewManager_->removeCellItemsFromSectionItemWithRowAnimation(gone, section,
                                                                          kNoAnimation);
    }
}

void QVChatDataDisplayManager::prependSystemNotice(const std::string& notice) {
    if (!tableViewManager_) return;
    // Keeps the notice single: a second one replaces the first.
    removeTopSystemNotice();
    tableViewManager_->insertSectionItemsAtIndexesWithRowAnimation(
        {sectionItemsFactory->sectionItemForSystemNotice(notice)}, {0}, kNoAnimation);
}

void QVChatDataDisplayManager::removeTopSystemNotice() {
    if (!tableViewManager_) return;
    const auto& sections = tableViewManager_->sectionItems();
    // The notice is known by its section type and looked for only in first place, so whatever
    // inserts at index 0 has to remove it beforehand.
    if (sections.empty() ||
        !std::dynamic_pointer_cast<QVChatSystemNoticeTableViewSectionItem>(sections.front()))
        return;
    tableViewManager_->removeSectionItemsWithRowAnimation({sections.front()}, kNoAnimation);
}

// Before the first display there is no manager and the delegate is not kept for later, so it has
// to be set again after that.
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
