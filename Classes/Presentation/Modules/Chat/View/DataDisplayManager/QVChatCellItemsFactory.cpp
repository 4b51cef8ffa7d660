/*
 * Turns chat messages and events into the row items of the chat table and puts a date separator
 * where the day changes. The batch methods also take the neighbouring object already in the list,
 * so the seam between two batches is checked too. Each object then passes through
 * cellItemsForObject: an event gives one row, a message up to two, a card for its feed object and
 * a row for its text. Taps come back through closures that reach output by way of weak pointers.
 * Batches are expected oldest first, since only neighbours are compared.
 */
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatEventTableViewCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatSeparatorTableViewCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatSystemNoticeTableViewCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Group/QVChatGroupMessageCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Inbound/QVChatInboundMessageCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Outbound/QVChatOutboundMessageCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/QVChatContentCellItems.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatDataDisplayManagerInput.h"
#include "Platform/Foundation/Calendar.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

using ItemMaker = std::shared_ptr<QVChatBaseTableViewCellItem> (*)();

// Gives the item types one function signature, so they can be stored in a table and created by
// index.
template <class Item> std::shared_ptr<QVChatBaseTableViewCellItem> makeItem() {
    return std::make_shared<Item>();
}

// The card rows of one kind, by message type (inbound, outbound, group).
template <class Inbound, class Outbound, class Group>
constexpr std::array<ItemMaker, 3> kindMakers() {
    // The order is a contract: contentCellItemForMessage uses the message type's number as index
    // into this array.
    return {&makeItem<Inbound>, &makeItem<Outbound>, &makeItem<Group>};
}

// Returns a pointer to a static table, valid for the rest of the program, or nullptr for an
// unknown type.
const std::array<ItemMaker, 3>* makersForType(std::string_view type) {
    static const auto news =
        kindMakers<QVChatInboundNewsContentCellItem, QVChatOutboundNewsContentCellItem,
                   QVChatGroupNewsContentCellItem>();
    static const auto event =
        kindMakers<QVChatInboundEventContentCellItem, QVChatOutboundEventContentCellItem,
                   QVChatGroupEventContentCellItem>();
    static const auto job =
        kindMakers<QVChatInboundJobContentCellItem, QVChatOutboundJobContentCellItem,
                   QVChatGroupJobContentCellItem>();
    static const auto ranking =
        kindMakers<QVChatInboundRankingContentCellItem, QVChatOutboundRankingContentCellItem,
                   QVChatGroupRankingContentCellItem>();
    static const auto profile =
        kindMakers<QVChatInboundProfileContentCellItem, QVChatOutboundProfileContentCellItem,
                   QVChatGroupProfileContentCellItem>();
    static const auto firm =
        kindMakers<QVChatInboundFirmContentCellItem, QVChatOutboundFirmContentCellItem,
                   QVChatGroupFirmContentCellItem>();
    static const auto syndicate =
        kindMakers<QVChatInboundSyndicateContentCellItem, QVChatOutboundSyndicateContentCellItem,
                   QVChatGroupSyndicateContentCellItem>();
    // Two words may share a table, as NEWS and SIMPLE_NEWS do. A new word needs an entry here and
    // a larger array size, or the code doesn't compile.
    static const std::array<std::pair<std::string_view, const std::array<ItemMaker, 3>*>, 9> kinds{
        {{"PROFILE", &profile},
         {"EVENT", &event},
         {"SIMPLE_NEWS", &news},
         {"NEWS", &news},
         {"JOB", &job},
         {"SNH", &job},
         {"RANKING", &ranking},
         {"SYNDICATE", &syndicate},
         {"FIRM", &firm}}};
    // The match is exact and respects case: "news" finds nothing.
    for (const auto& [word, makers] : kinds)
        if (word == type) return makers;
    return nullptr;
}

// Null and objects of other classes give std::nullopt, which separatorCellItemBetweenAnd takes as
// no date.
std::optional<QVDate> dateOfObject(const std::shared_ptr<QVBaseObject>& object) {
    if (auto message = std::dynamic_pointer_cast<QVChatMessage>(object)) return message->date;
    if (auto event = std::dynamic_pointer_cast<QVChatEvent>(object)) return event->date;
    return std::nullopt;
}

} // namespace

// Makes the rows for a batch that follows afterObject. If afterObject and the first object are
// both from 3 May, no separator is added at the seam; with a null afterObject a dated first object
// gets one.
QVChatCellItemsFactory::CellItems QVChatCellItemsFactory::cellItemsFromObjectsAfterObject(
    const Objects& objects, const std::shared_ptr<QVBaseObject>& afterObject) {
    if (objects.empty()) return {};
    CellItems items;
    // cellItemsFromObjects starts comparing at its second object, so this pair isn't checked
    // twice.
    if (auto separator = separatorCellItemBetweenAnd(afterObject, objects.front()))
        items.push_back(separator);
    for (auto& item : cellItemsFromObjects(objects))
        items.push_back(std::move(item));
    return items;
}

// Makes the rows for a batch that precedes beforeObject, with the seam at the end instead of the
// start.
QVChatCellItemsFactory::CellItems QVChatCellItemsFactory::cellItemsFromObjectsBeforeObject(
    const Objects& objects, const std::shared_ptr<QVBaseObject>& beforeObject) {
    if (objects.empty()) return {};
    // The batch goes on top of the list, so its first day starts there.
    CellItems items = cellItemsFromObjectsAfterObject(objects, nullptr);
    // The separator carries the later date: a batch ending on 3 May before an object of 4 May ends
    // with a row for 4 May.
    if (auto separator = separatorCellItemBetweenAnd(objects.back(), beforeObject))
        items.push_back(separator);
    return items;
}

// The notice has no chat object or date behind it, so no separator is worked out for it.
QVChatCellItemsFactory::CellItems
QVChatCellItemsFactory::cellItemsForSystemNotice(const std::string& notice) {
    auto item = std::make_shared<QVChatSystemNoticeTableViewCellItem>();
    item->title = notice;
    return {item};
}

// Adds separators between neighbours inside the batch and none before the first object, which the
// callers handle.
QVChatCellItemsFactory::CellItems
QVChatCellItemsFactory::cellItemsFromObjects(const Objects& objects) {
    CellItems items;
    for (size_t index = 0; index < objects.size(); ++index) {
        if (index > 0)
            if (auto separator = separatorCellItemBetweenAnd(objects[index - 1], objects[index]))
                items.push_back(separator);
        for (auto& item : cellItemsForObject(objects[index]))
            items.push_back(std::move(item));
    }
    return items;
}

// Null, objects of other classes and message types without a case below give an empty list, which
// callers append without a special check.
QVChatCellItemsFactory::CellItems
QVChatCellItemsFactory::cellItemsForObject(const std::shared_ptr<QVBaseObject>& object) {
    if (auto event = std::dynamic_pointer_cast<QVChatEvent>(object))
        return {separatorCellItemWithEvent(event)};
    auto message = std::dynamic_pointer_cast<QVChatMessage>(object);
    if (!message) return {};
    switch (message->messageType) {
    case QVChatMessageTypeInbound:
        return cellItemsForInboundObject(message);
    case QVChatMessageTypeOutbound:
        return cellItemsForOutboundObject(message);
    case QVChatMessageTypeGroupInbound:
        return cellItemsForGroupObject(message);
    default:
        return {};
    }
}

QVChatCellItemsFactory::CellItems
QVChatCellItemsFactory::cellItemsForInboundObject(const std::shared_ptr<QVChatMessage>& message) {
    return cellItemsForMessage(message, Direction::Inbound);
}

QVChatCellItemsFactory::CellItems
QVChatCellItemsFactory::cellItemsForOutboundObject(const std::shared_ptr<QVChatMessage>& message) {
    return cellItemsForMessage(message, Direction::Outbound);
}

QVChatCellItemsFactory::CellItems
QVChatCellItemsFactory::cellItemsForGroupObject(const std::shared_ptr<QVChatMessage>& message) {
    return cellItemsForMessage(message, Direction::Group);
}

// Builds the rows of one message, the card first and the text below it. A message with neither a
// known feed object nor text gives no rows.
QVChatCellItemsFactory::CellItems
QVChatCellItemsFactory::cellItemsForMessage(const std::shared_ptr<QVChatMessage>& message,
                                            Direction direction) {
    // The closures hold the factory weakly, so a row that outlives it does nothing when tapped.
    // weak_from_this needs the factory to be owned by a shared_ptr; otherwise this pointer is
    // empty and no tap is reported.
    const std::weak_ptr<QVChatCellItemsFactory> weakSelf = weak_from_this();
    // A selection may remove its own row, and this block with it: nothing captured is read after
    // the call.
    const auto select = [weakSelf, message](platform::TableView&, const platform::IndexPath&) {
        auto self = weakSelf.lock();
        // self and selected are owning locals, so the factory and the message stay alive until the
        // call returns.
        const auto selected = message;
        if (!self) return;
        if (auto target = self->output.lock()) target->didSelectCellWithObject(selected);
    };
    // Captures no message: the row passes in the object whose profile is wanted.
    const auto profile = [weakSelf](const std::shared_ptr<QVChatMessage>& object) {
        auto self = weakSelf.lock();
        if (!self) return;
        if (auto target = self->output.lock()) target->didRequestProfile(object);
    };
    const bool group = direction == Direction::Group;
    CellItems items;
    auto card = contentCellItemForMessage(message);
    if (card) {
        // Selecting the card itself is reported for outbound messages alone; cards of the other
        // directions report through didRequestContentBlock.
        if (direction == Direction::Outbound) card->itemDidSelectBlock = select;
        card->didRequestContentBlock = [weakSelf](const std::shared_ptr<QVChatMessage>& object) {
            auto self = weakSelf.lock();
            if (!self) return;
            if (auto target = self->output.lock()) target->didRequestContent(object);
        };
        if (group) card->didRequestProfileBlock = profile;
        items.push_back(card);
    }
    // Without text the card stands alone and keeps its default status, bubble and avatar.
    if (!message->text || message->text->empty()) return items;
    if (card) {
        // Two rows now show one message, so the card gives up these parts and the text row below
        // keeps its defaults for them.
        card->shouldShowStatus = false;
        card->shouldShowBubble = false;
        if (group) card->shouldShowAvatar = false;
    }
    std::shared_ptr<QVChatBaseTableViewCellItem> text;
    switch (direction) {
    case Direction::Inbound:
        text = std::make_shared<QVChatInboundMessageCellItem>();
        break;
    case Direction::Outbound:
        text = std::make_shared<QVChatOutboundMessageCellItem>();
        break;
    case Direction::Group:
        text = std::make_shared<QVChatGroupMessageCellItem>();
        // The other half of the split: in a group the card above keeps the sender and the text row
        // drops it.
        if (card) text->shouldShowSender = false;
        text->didRequestProfileBlock = profile;
        break;
    }
    text->object = message;
    // Unlike the card, the text row reports selection in all three directions.
    text->itemDidSelectBlock = select;
    items.push_back(text);
    return items;
}

// Returns the card for the message's feed object, or nullptr when the object or its type is
// missing or unknown. The caller then goes on with the text alone.
std::shared_ptr<QVChatBaseTableViewCellItem> QVChatCellItemsFactory::contentCellItemForMessage(
    const std::shared_ptr<QVChatMessage>& message) const {
    if (!message || !message->feedObject || !message->feedObject->type) return nullptr;
    const auto* makers = makersForType(*message->feedObject->type);
    // Guards the index below: the tables have three entries, for the values 0, 1 and 2.
    if (!makers || message->messageType < 0 || message->messageType > 2) return nullptr;
    auto item = (*makers)[size_t(message->messageType)]();
    item->object = message;
    return item;
}

// Returns a separator dated like the later object, or nullptr when none is needed.
std::shared_ptr<KVBTableViewCellItem> QVChatCellItemsFactory::separatorCellItemBetweenAnd(
    const std::shared_ptr<QVBaseObject>& earlier,
    const std::shared_ptr<QVBaseObject>& later) const {
    const auto laterDate = later ? dateOfObject(later) : std::nullopt;
    // Without a later date there is nothing to show, so neither a null nor an undated object gets
    // a separator.
    if (!laterDate) return nullptr;
    const auto earlierDate = earlier ? dateOfObject(earlier) : std::nullopt;
    // A missing earlier date counts as a change of day. Days are compared in the current calendar,
    // not as 24 hours: 23:50 and 00:10 the next day are 20 minutes apart and still get a
    // separator.
    if (earlierDate &&
        platform::Calendar::current().isDateInSameDayAsDate(*earlierDate, *laterDate))
        return nullptr;
    return separatorCellItemWithDate(*laterDate);
}

std::shared_ptr<KVBTableViewCellItem>
QVChatCellItemsFactory::separatorCellItemWithDate(QVDate date) const {
    auto item = std::make_shared<QVChatSeparatorTableViewCellItem>();
    item->date = date;
    return item;
}

// Makes the row of the event itself, not a date line; a date separator can still be placed before
// it.
std::shared_ptr<KVBTableViewCellItem> QVChatCellItemsFactory::separatorCellItemWithEvent(
    const std::shared_ptr<QVChatEvent>& event) const {
    auto item = std::make_shared<QVChatEventTableViewCellItem>();
    item->object = event;
    return item;
}
