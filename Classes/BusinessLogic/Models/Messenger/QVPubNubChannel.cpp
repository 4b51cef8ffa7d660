/*
 * Maps a channel's name on top of the base object's mapping; `group` and `listeners` get no entry
 * here, which keeps them local to the client.
 */
#include "Classes/BusinessLogic/Models/Messenger/QVPubNubChannel.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/Messenger/QVPubNubListener.h"

const ObjectMapping& QVPubNubChannel::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {plain("name", &QVPubNubChannel::name)}));
    return mapping;
}
