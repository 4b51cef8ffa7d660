#include "Classes/BusinessLogic/Models/Messenger/QVPubNubListener.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"

// Nothing of a listener is mapped: its token and handlers are local.
const ObjectMapping& QVPubNubListener::objectMapping() {
    static const ObjectMapping& mapping =
        *new ObjectMapping(ObjectMapping::extending(QVBaseObject::objectMapping(), {}));
    return mapping;
}
