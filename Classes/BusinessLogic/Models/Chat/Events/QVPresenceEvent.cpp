/*
 * Maps a presence change from JSON, cutting the occupant identifier down to the member's profile
 * identifier on the way. `occupantID` has no entry here, so reading an event does not fill it.
 */
#include "Classes/BusinessLogic/Models/Chat/Events/QVPresenceEvent.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

namespace {

// The outer optional tells whether the field is to be set at all, the inner one is the value: null
// clears the user, while a value of another type leaves it as it was.
std::optional<std::optional<std::string>> readUserID(std::string_view,
                                                     const nlohmann::json& value) {
    if (value.is_null()) return std::optional<std::string>();
    if (!value.is_string()) return std::nullopt;
    const auto& occupant = value.get_ref<const std::string&>();
    // For "prof_12-ab-c" the first "-" is at 7, which gives "prof_12". Without a "-", find returns
    // npos and substr keeps the whole text.
    return occupant.substr(0, occupant.find('-'));
}

} // namespace

const ObjectMapping& QVPresenceEvent::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           transform("uuid", &QVPresenceEvent::userID, readUserID),
                                           enumeration("presenceEvent", &QVPresenceEvent::eventType,
                                                       {{"join", QVPresenceEventTypeJoin},
                                                        {"leave", QVPresenceEventTypeLeave},
                                                        {"timeout", QVPresenceEventTypeTimeout}}),
                                       }));
    return mapping;
}
