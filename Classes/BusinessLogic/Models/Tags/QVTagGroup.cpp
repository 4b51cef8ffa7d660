/*
 * Maps a catalogue group: its title and the list of tags nested inside it.
 */
#include "Classes/BusinessLogic/Models/Tags/QVTagGroup.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"

const ObjectMapping& QVTagGroup::objectMapping() {
    using namespace ObjectMappingKinds;
    // The title is read under "display_title", not "title". `many` is used for "items" because
    // each element is a QVTag object, not a plain value.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("display_title", &QVTagGroup::title),
                                           many("items", &QVTagGroup::tags),
                                       }));
    return mapping;
}
