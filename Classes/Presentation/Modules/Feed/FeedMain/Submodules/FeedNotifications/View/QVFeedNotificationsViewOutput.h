/*
 * Defines the events the strip's view reports, from the row itself and from the cards inside it.
 */
#pragma once

#include <memory>

class QVBaseObject;
class QVNotification;
class QVNotificationAction;

class QVFeedNotificationsViewOutput {
public:
    virtual ~QVFeedNotificationsViewOutput() = default;

    /* The object can be null: the display manager passes null when the tapped row no longer
       exists. */
    virtual void viewDidSelectCellWithObject(const std::shared_ptr<QVBaseObject>& object) = 0;
    virtual void viewDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVNotification>& notification) = 0;
    /* Carries the notification along with the action, so the receiver knows which card the action
       came from. */
    virtual void viewDidSelectCollectionViewCellActionWithObjectFromNotification(
        const std::shared_ptr<QVNotificationAction>& action,
        const std::shared_ptr<QVNotification>& notification) = 0;
    virtual void viewDidClearNotificationQueue() = 0;
};
