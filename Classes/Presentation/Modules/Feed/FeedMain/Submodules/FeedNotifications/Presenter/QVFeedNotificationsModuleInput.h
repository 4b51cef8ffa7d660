#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVNotification;

// How the feed drives its notifications strip: the strip's one-row section for a list of
// notifications, then cards leaving and joining it.
class QVFeedNotificationsModuleInput : public platform::ModuleInput {
public:
    using Notifications = std::vector<std::shared_ptr<QVNotification>>;

    virtual void configureModule() = 0;
    virtual std::shared_ptr<KVBTableViewSectionItemProtocol>
    sectionItemWithCellItemsFromObjects(const Notifications& notifications) = 0;
    // A notification without a card in the strip (this very object) is ignored.
    virtual void removeNotification(const std::shared_ptr<QVNotification>& notification) = 0;
    // In front of the cards already shown, in the given order.
    virtual void addNotifications(const Notifications& notifications) = 0;
};
