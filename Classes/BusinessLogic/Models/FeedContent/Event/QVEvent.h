#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/OptionalURL.h"
#include "Platform/Foundation/QVDate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVTag;

// The member's state towards an event, which decides the event page's action button.
enum QVEventActionType : int32_t {
    QVEventActionTypeNone = 0,
    QVEventActionTypeRequestInvite = 1,
    QVEventActionTypePending = 2,
    QVEventActionTypeRSVP = 3,
    QVEventActionTypeCancel = 4,
};

// An event page.
class QVEvent : public QVModel<QVEvent, QVBaseObject> {
public:
    int32_t actionType = QVEventActionTypeNone;
    std::optional<std::string> about;
    std::optional<std::string> name;
    std::optional<QVDate> startDate;
    std::optional<QVDate> endDate;
    // The place's name.
    std::optional<std::string> location;
    std::optional<std::string> address;
    platform::OptionalURL url;
    platform::OptionalURL avatarURL;
    platform::OptionalURL bannerURL;
    bool isPremium = false;
    std::optional<std::vector<std::shared_ptr<QVTag>>> tags;

    static const ObjectMapping& objectMapping();

    // Its second line is the place; its description the start in the device's short date and
    // time styles.
    std::shared_ptr<QVFeedObject> compactObject() override;
};
