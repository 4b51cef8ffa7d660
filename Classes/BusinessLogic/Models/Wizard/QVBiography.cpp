/*
 * Maps the picture step's form, of which only the text has a key.
 */
#include "Classes/BusinessLogic/Models/Wizard/QVBiography.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVBiography::objectMapping() {
    using namespace ObjectMappingKinds;
    // `image` is left out on purpose of this table: a picked picture is an in-memory object, not a
    // mapped value.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("biography", &QVBiography::biography),
                                       }));
    return mapping;
}
