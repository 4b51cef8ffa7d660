#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/OptionalURL.h"

#include <optional>
#include <string>

// The application's part of a push ("data"). `uniqueID` ("objectID") is the content object the
// push is about, which the bookmark action bookmarks.
class QVPushNotificationAppPayload : public QVModel<QVPushNotificationAppPayload, QVBaseObject> {
public:
    // The in-application link.
    platform::OptionalURL url;
    // The push announces feed notifications with actions; the server's key is "isActoinable".
    bool isActionable = false;
    platform::OptionalURL imageURL;
    std::optional<std::string> title;
    platform::OptionalURL deeplink;
    // Opens the discussion of the content object.
    platform::OptionalURL discussDeeplink;

    static const ObjectMapping& objectMapping();
};
