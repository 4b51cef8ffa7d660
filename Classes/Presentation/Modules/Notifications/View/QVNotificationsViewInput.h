/*
 * Defines the commands a presenter can give the notifications screen without knowing the
 * controller behind them. They start or stop the loading indicators, switch the badge and put
 * objects into the table in three ways: shown, prepended or appended. Data flows one way except
 * for hasObjects, the one call that returns an answer.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"
#include "Platform/UI/TableViewScrollPosition.h"

#include <memory>
#include <vector>

class QVBaseObject;
class QVNotification;

// What the notifications presenter asks of its screen.
class QVNotificationsViewInput : public virtual QVBaseViewInput {
public:
    using Notifications = std::vector<std::shared_ptr<QVNotification>>;

    virtual void setupInitialState() = 0;
    virtual void triggerPullToRefresh() = 0;
    virtual void endPullToRefreshAnimation() = 0;
    virtual void endInfiniteScrollAnimation() = 0;
    virtual void enableInfiniteScrolling(bool enabled) = 0;
    virtual void setBadgeVisible(bool visible) = 0;
    virtual void reloadTableView() = 0;
    virtual bool hasObjects() = 0;
    virtual void displayObjects(const Notifications& objects) = 0;
    virtual void prependObjects(const Notifications& objects) = 0;
    virtual void appendObjects(const Notifications& objects) = 0;
    // Takes a QVBaseObject, unlike the list calls above, so the caller need not hold the target as
    // a QVNotification.
    virtual void scrollToObjectAtScrollPosition(const std::shared_ptr<QVBaseObject>& object,
                                                platform::TableViewScrollPosition position) = 0;
};
