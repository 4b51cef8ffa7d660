/*
 * Maps the about-your-business form: two plain texts and a nested country object.
 */
#include "Classes/BusinessLogic/Models/Wizard/QVBusinessInfo.h"

#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVBusinessInfo::objectMapping() {
    using namespace ObjectMappingKinds;
    // Keys and members may differ: `company` goes under "firmName". The keys are the data format,
    // so renaming a member is harmless while changing a key is not.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("jobTitle", &QVBusinessInfo::jobTitle),
                                           plain("firmName", &QVBusinessInfo::company),
                                           one("country", &QVBusinessInfo::country),
                                       }));
    return mapping;
}
