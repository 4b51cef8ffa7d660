#include "Classes/BusinessLogic/Models/Wizard/QVBusinessInfo.h"

#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    BaseObject::registerClass<QVBusinessInfo>("QVBusinessInfo");
} // namespace

const ObjectMapping& QVBusinessInfo::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping mapping = ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("jobTitle", &QVBusinessInfo::jobTitle),
                                           plain("firmName", &QVBusinessInfo::company),
                                           one("country", &QVBusinessInfo::country),
                                       });
    return mapping;
}
