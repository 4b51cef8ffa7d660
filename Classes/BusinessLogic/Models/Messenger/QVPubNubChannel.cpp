#include "Classes/BusinessLogic/Models/Messenger/QVPubNubChannel.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/Messenger/QVPubNubListener.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    BaseObject::registerClass<QVPubNubChannel>("QVPubNubChannel");
} // namespace

const ObjectMapping& QVPubNubChannel::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping mapping = ObjectMapping::extending(
        QVBaseObject::objectMapping(), {plain("name", &QVPubNubChannel::name)});
    return mapping;
}
