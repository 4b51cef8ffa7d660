/*
 * Maps the sign-in answer to a session: the member's profile as an object of its own and the token
 * as plain text.
 */
#include "Classes/BusinessLogic/Models/Session/QVSession.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"

// Extends `BaseObject` directly, so a session has no server-object fields such as `uniqueID`.
const ObjectMapping& QVSession::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping(
        ObjectMapping::extending(BaseObject::objectMapping(), {
                                                                  one("profile", &QVSession::user),
                                                                  plain("token", &QVSession::token),
                                                              }));
    return mapping;
}
