#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/URL.h"

#include <optional>
#include <string>

// The application's part of a push ("data"). `uniqueID` ("objectID") is the content object the
// push is about, which the bookmark action bookmarks.
class QVPushNotificationAppPayload : public QVModel<QVPushNotificationAppPayload, QVBaseObject> {
public:
    // The in-application link.
    std::optional<platform::URL> url;
    // The push announces feed notifications with actions; the server's key is "isActoinable".
    bool isActionable = false;
    std::optional<platform::URL> imageURL;
    std::optional<std::string> title;
    std::optional<platform::URL> deeplink;
    // Opens the discussion of the content object.
    std::optional<platform::URL> discussDeeplink;

    static const ObjectMapping& objectMapping();
};
