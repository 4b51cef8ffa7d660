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
    int64_t eventType = QVPresenceEventTypeJoin;

    static const ObjectMapping& objectMapping();
};
