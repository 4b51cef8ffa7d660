#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <cstdint>
#include <optional>
#include <string>

// Other presence words of the service leave Join.
enum QVPresenceEventType : int64_t {
    QVPresenceEventTypeJoin = 0,
    QVPresenceEventTypeLeave = 1,
    QVPresenceEventTypeTimeout = 2,
};

// A member's presence change, filled from {"uuid": occupant identifier, "presenceEvent": word}.
// An occupant identifier is the member's profile identifier, "-" and a device part.
class QVPresenceEvent : public QVModel<QVPresenceEvent, QVBaseObject> {
public:
    // The occupant identifier up to its first "-"; the whole of it when it has none.
    std::optional<std::string> userID;
    // The whole occupant identifier, set by the presence listener: one member may be present
    // through several devices.
    std::optional<std::string> occupantID;
    int64_t eventType = QVPresenceEventTypeJoin;

    static const ObjectMapping& objectMapping();
};
