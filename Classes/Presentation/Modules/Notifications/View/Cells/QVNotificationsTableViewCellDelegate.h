#pragma once

#include "Platform/Foundation/URL.h"

class QVNotificationsTableViewCell;

// What a notification row's cell reports of its taps.
class QVNotificationsTableViewCellDelegate {
public:
    virtual ~QVNotificationsTableViewCellDelegate() = default;

    // The selector is spelt so.
    virtual void notificaitonCellDidRequestURL(QVNotificationsTableViewCell& cell,
                                               const platform::URL& url) = 0;
    virtual void notificationCellDidRequestProfile(QVNotificationsTableViewCell& cell) = 0;
};
