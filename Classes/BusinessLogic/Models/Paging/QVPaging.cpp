/*
 * Maps the position and size of a list page. It extends the mapping of `BaseObject` directly, so
 * no `QVBaseObject` keys take part.
 */
#include "Classes/BusinessLogic/Models/Paging/QVPaging.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVPaging::objectMapping() {
    using namespace ObjectMappingKinds;
    // Allocated on the first call and never deleted, so the reference outlives static destruction.
    static const ObjectMapping& mapping = *new ObjectMapping(
        ObjectMapping::extending(BaseObject::objectMapping(), {
                                                                  plain("from", &QVPaging::from),
                                                                  plain("count", &QVPaging::count),
                                                              }));
    return mapping;
}
