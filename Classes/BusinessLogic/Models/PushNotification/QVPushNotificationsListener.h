#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QVPushNotification;

// A registration with the push-notification service, and the token to end it: listeners are told
// apart by identity.
class QVPushNotificationsListener : public QVModel<QVPushNotificationsListener, QVBaseObject> {
public:
    std::function<void(std::shared_ptr<QVPushNotification>)> handler;
    std::optional<std::string> token;

    static const ObjectMapping& objectMapping();

    // Identity, not the server-object equality of the base.
    bool operator==(const QVPushNotificationsListener& other) const { return this == &other; }
};
