/*
 * Gives the bookmark's two fields their JSON keys. The member names differ from the keys: type
 * goes out as item_type and uniqueID as item_id.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Bookmarks/QVAddBookmarkRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVAddBookmarkRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("item_type", &QVAddBookmarkRequestParameters::type),
        plain("item_id", &QVAddBookmarkRequestParameters::uniqueID),
    });
    return mapping;
}
