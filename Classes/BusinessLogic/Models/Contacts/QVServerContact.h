#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/OptionalURL.h"

#include <cstdint>
#include <optional>
#include <string>

// A person of the member's network as the contacts list shows it; `uniqueID` is read from
// "contactId" too.
class QVServerContact : public QVModel<QVServerContact, QVBaseObject> {
public:
    // Set on the device; local to the object.
    std::optional<std::string> chatId;
    std::optional<std::string> contactHash;
    // The phone number an invitation by text message goes to.
    std::optional<std::string> contactDescription;
    std::optional<std::string> displayName;
    platform::OptionalURL pictureURL;
    // The profile opened when the contact is selected.
    std::optional<std::string> profileID;
    std::optional<std::string> status;
    bool isChatReady = false;
    int64_t unreadMessagesCount = 0;

    static const ObjectMapping& objectMapping();
};
