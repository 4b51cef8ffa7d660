#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <memory>

class QVPushNotificationAppPayload;
class QVPushNotificationSystemPayload;

// A remote notification as the platform hands it over: the platform's part ("aps") and the
// application's part ("data"). Any payload dictionary gives one; missing parts stay empty.
class QVPushNotification : public QVModel<QVPushNotification, QVBaseObject> {
public:
    std::shared_ptr<QVPushNotificationSystemPayload> systemPayload;
    std::shared_ptr<QVPushNotificationAppPayload> appPayload;

    static const ObjectMapping& objectMapping();
};
