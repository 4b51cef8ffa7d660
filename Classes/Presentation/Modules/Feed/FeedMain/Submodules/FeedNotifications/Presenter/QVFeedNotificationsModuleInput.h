#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>
#include <vector>

class KVBTableViewSectionItem;
class QVNotification;

// The notification strip on top of the feed, as the feed drives it.
class QVFeedNotificationsModuleInput : public platform::ModuleInput {
public:
    using Notifications = std::vector<std::shared_ptr<QVNotification>>;

    // The strip's section showing the notices as cards.
    virtual std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithCellItemsFromObjects(const Notifications& notifications) = 0;
    // Newly delivered notices for the strip on screen.
    virtual void addNotifications(const Notifications& notifications) = 0;
};
