/*
 * Maps the action offered on a profile, turning the server's action word into a numeric
 * enumerator.
 */
#include "Classes/BusinessLogic/Models/ProfileActions/QVProfileAction.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVProfileAction::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // With "type" set to "USER_CHAT", `actionType` becomes 2. A new kind of action needs both an
    // enumerator and a word in this table. The `int64_t` cast matches the type of the field.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(),
        {
            enumeration("type", &QVProfileAction::actionType,
                        {{"NONE", QVProfileActionTypeNone},
                         {"CONCIERGE_CHAT", QVProfileActionTypeConciergeChat},
                         {"USER_CHAT", QVProfileActionTypeUserChat}},
                        "NONE", int64_t(QVProfileActionTypeNone)),
            plain("title", &QVProfileAction::title),
            plain("link", &QVProfileAction::link),
        }));
    return mapping;
}
