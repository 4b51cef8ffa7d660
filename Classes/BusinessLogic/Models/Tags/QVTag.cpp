/*
 * Ties an interest's fields to their server keys on top of the base object's mapping.
 */
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVTag::objectMapping() {
    using namespace ObjectMappingKinds;
    // Built on the first call and deliberately never deleted, so the reference stays valid even
    // while other statics are destroyed at exit.
    static const ObjectMapping& mapping = *new ObjectMapping(
        ObjectMapping::extending(QVBaseObject::objectMapping(), {
                                                                    plain("name", &QVTag::name),
                                                                    plain("slug", &QVTag::uniqueID),
                                                                }));
    return mapping;
}
