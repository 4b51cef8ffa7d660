#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/Navigation/ModuleOutput.h"

#include <memory>
#include <optional>
#include <string>

class KVBTableViewSectionItemProtocol;
class QVBaseObject;
class QVFeedNotificationsModuleInput;
class QVNotification;
class QVNotificationAction;

// What the notifications strip tells the feed; the strip comes first in every message. The feed
// adopts several module outputs, so the module output base is shared.
class QVFeedNotificationsModuleOutput : public virtual platform::ModuleOutput {
public:
    using Strip = QVFeedNotificationsModuleInput;

    virtual ~QVFeedNotificationsModuleOutput() = default;

    virtual void moduleFeedNotificationsDidSelectCollectionViewCellWithObject(
        Strip& strip, const std::shared_ptr<QVNotification>& notification) = 0;
    // An in-application link action was tapped; answers whether something was opened, and only
    // then does the card leave and the notification go.
    virtual bool moduleFeedNotificationsDidSelectCollectionViewCellActionWithObjectFromNotification(
        Strip& strip, const std::shared_ptr<QVNotificationAction>& action,
        const std::shared_ptr<QVNotification>& notification) = 0;
    virtual void moduleFeedNotificationsDidClearNotificationsQueueInSectionItem(
        Strip& strip, const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem) = 0;
    virtual void moduleFeedNotificationsDidCompleteActionWithMessage(
        Strip& strip, const std::optional<std::string>& message) = 0;
    virtual void moduleFeedNotificationsDidFailActionWithMessageError(
        Strip& strip, const std::optional<std::string>& message, const QVError& error) = 0;
    // A selection of the strip's row; optional.
    virtual void moduleFeedNotificationsDidSelectCellWithObject(
        [[maybe_unused]] Strip& strip,
        [[maybe_unused]] const std::shared_ptr<QVBaseObject>& object) {}
};
