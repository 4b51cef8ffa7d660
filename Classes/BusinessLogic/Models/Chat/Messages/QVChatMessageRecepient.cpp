/*
 * Maps the addressee of a chat message from its JSON keys. The three fields are filled
 * independently: nothing here checks that `isGroupChat` agrees with the identifier that is
 * present, and without the flag it stays false.
 */
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageRecepient.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVChatMessageRecepient::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping(
        ObjectMapping::extending(QVBaseObject::objectMapping(),
                                 {
                                     plain("profileId", &QVChatMessageRecepient::profileID),
                                     plain("groupChatId", &QVChatMessageRecepient::groupChatID),
                                     plain("isGroupChat", &QVChatMessageRecepient::isGroupChat),
                                 }));
    return mapping;
}
