/*
 * Maps a cached list's member keys and chunk count, so the list entry holds the keys of its
 * members and not the members themselves.
 */
#include "Classes/BusinessLogic/Models/Cache/QVObjectsList.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVObjectsList::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {plain("identifiers", &QVObjectsList::identifiers),
                                        plain("chunkCount", &QVObjectsList::chunkCount)}));
    return mapping;
}
