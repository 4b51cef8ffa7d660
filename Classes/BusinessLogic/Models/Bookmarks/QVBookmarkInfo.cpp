#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVBookmarkInfo::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("bookmark_id", &QVBookmarkInfo::bookmarkID),
                                           plain("is_bookmarked", &QVBookmarkInfo::isBookmarked),
                                       }));
    return mapping;
}
