/*
 * Maps the per-channel share texts, each a nested object: mail has a type of its own, the other
 * channels share one.
 */
#include "Classes/BusinessLogic/Models/Share/QVShareInfo.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/Share/QVMailItem.h"
#include "Classes/BusinessLogic/Models/Share/QVShareItem.h"

const ObjectMapping& QVShareInfo::objectMapping() {
    using namespace ObjectMappingKinds;
    // The "other" item has two uses: it serves activities without an item of their own, and the
    // text and link providers hand its content to their base on construction.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           one("mail", &QVShareInfo::mailItem),
                                           one("facebook", &QVShareInfo::facebookItem),
                                           one("messages", &QVShareInfo::messagesItem),
                                           one("twitter", &QVShareInfo::twitterItem),
                                           one("other", &QVShareInfo::otherItem),
                                       }));
    return mapping;
}
