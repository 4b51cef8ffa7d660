#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>
#include <vector>

class KVBCollectionViewCellItemProtocol;
class KVBCollectionViewSectionItem;
class QVFeedNotificationsSubmoduleBaseCollectionViewCellItem;
class QVNotification;

// What the feed's strip asks of its cards: the section of cards for a list of notifications, the
// card of one notification, and new cards to put in front.
class QVFeedNotificationsSubmoduleInput : public platform::ModuleInput {
public:
    using Notifications = std::vector<std::shared_ptr<QVNotification>>;
    using CardItem = QVFeedNotificationsSubmoduleBaseCollectionViewCellItem;

    virtual void configureModule() = 0;
    // The new section also becomes the current one.
    virtual std::shared_ptr<KVBCollectionViewSectionItem>
    sectionItemWithCellItemsFromObjects(const Notifications& notifications) = 0;
    // The card showing this very notification object in the current section; `sectionItem`, when
    // given, is set to that section only when a card is found.
    virtual std::shared_ptr<CardItem> cellItemForNotificationSectionItem(
        const std::shared_ptr<QVNotification>& notification,
        std::shared_ptr<KVBCollectionViewSectionItem>* sectionItem) = 0;
    // New cards, not yet in any section; `sectionItem` is set to the current section.
    virtual std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>>
    newCellItemsForNotificationsSectionItem(
        const Notifications& notifications,
        std::shared_ptr<KVBCollectionViewSectionItem>& sectionItem) = 0;
};
