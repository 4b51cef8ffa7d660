/*
 * Ties the fields common to server objects to their JSON keys, and cuts such an object down to a
 * light reference. Filling, comparing, copying and archiving in the base class all run through the
 * mapping, so a field left out of the list takes part in none of them.
 */
#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"

#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/Share/QVShareInfo.h"

const ObjectMapping& QVBaseObject::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // Builds on the base class's entries, so "id" and "description" stay mapped. The mapping is
    // never destroyed and can still be used while the process exits.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        BaseObject::objectMapping(), {
                                         plain("slug", &QVBaseObject::slug),
                                         plain("unique_id", &QVBaseObject::uniqueID),
                                         plain("type", &QVBaseObject::type),
                                         serverDate("created", &QVBaseObject::createdDate),
                                         serverDate("updated", &QVBaseObject::updatedDate),
                                         one("bookmarkInfo", &QVBaseObject::bookmarkInfo),
                                         one("shareInfo", &QVBaseObject::shareInfo),
                                     }));
    return mapping;
}

std::shared_ptr<QVFeedObject> QVBaseObject::compactObject() {
    // A separate object on each call: changing the reference leaves this object as it was.
    auto reference = std::make_shared<QVFeedObject>();
    reference->uniqueID = uniqueID;
    reference->slug = slug;
    reference->type = type;
    return reference;
}
