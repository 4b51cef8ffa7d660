#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>
#include <vector>

class KVBTableViewSectionItem;
class QVNotification;

// The notification strip on top of the feed, as the feed drives it: the strip's one-row section
// for a list of notifications, then cards leaving and joining it.
class QVFeedNotificationsModuleInput : public platform::ModuleInput {
public:
    using Notifications = std::vector<std::shared_ptr<QVNotification>>;

    virtual void configureModule() = 0;
    // The strip's section showing the notices as cards.
    virtual std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithCellItemsFromObjects(const Notifications& notifications) = 0;
    // A notification without a card in the strip (this very object) is ignored.
    virtual void removeNotification(const std::shared_ptr<QVNotification>& notification) = 0;
    // Newly delivered notices, in front of the cards already shown, in the given order.
    virtual void addNotifications(const Notifications& notifications) = 0;
};
