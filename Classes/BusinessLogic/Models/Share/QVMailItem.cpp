/*
 * Maps the subject and HTML body of a shared mail.
 */
#include "Classes/BusinessLogic/Models/Share/QVMailItem.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVMailItem::objectMapping() {
    using namespace ObjectMappingKinds;
    // Made once and shared by all callers. Both fields are optional strings, so a missing text
    // stays distinct from an empty one.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("title", &QVMailItem::title),
                                           plain("html", &QVMailItem::html),
                                       }));
    return mapping;
}
