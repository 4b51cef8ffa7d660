/*
 * Maps the text and link of one share channel.
 */
#include "Classes/BusinessLogic/Models/Share/QVShareItem.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVShareItem::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // The link needs the URL kind because its member is a platform URL, not a string. Text and
    // link are independent, so an item may carry just one of them.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           url("link", &QVShareItem::link),
                                           plain("text", &QVShareItem::text),
                                       }));
    return mapping;
}
