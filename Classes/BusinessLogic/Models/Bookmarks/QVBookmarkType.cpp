/*
 * Maps a bookmarks filter from JSON, where the label comes as "displayName" and the value to fetch
 * with as "value", on top of the BaseObject entries.
 */
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkType.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVBookmarkType::objectMapping() {
    using namespace ObjectMappingKinds;
    // Built on the first call, then reused for every later one.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        BaseObject::objectMapping(), {
                                         plain("displayName", &QVBookmarkType::title),
                                         plain("value", &QVBookmarkType::identifier),
                                     }));
    return mapping;
}
