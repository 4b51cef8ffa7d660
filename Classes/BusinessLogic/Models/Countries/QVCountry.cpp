/*
 * Maps a country's name from the "country" key and adds nothing else to the base object's entries,
 * so the region code has no key of its own here.
 */
#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVCountry::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("country", &QVCountry::name),
                                       }));
    return mapping;
}
