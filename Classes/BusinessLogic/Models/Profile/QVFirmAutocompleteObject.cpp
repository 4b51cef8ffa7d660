/*
 * Ties the two keys of a firm suggestion to its fields, on top of the shared server-object
 * mapping.
 */
#include "Classes/BusinessLogic/Models/Profile/QVFirmAutocompleteObject.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

// The firm's id goes into the inherited `uniqueID`, so the class needs no id field of its own.
const ObjectMapping& QVFirmAutocompleteObject::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("firm_name", &QVFirmAutocompleteObject::name),
                                           plain("firm_id", &QVFirmAutocompleteObject::uniqueID),
                                       }));
    return mapping;
}
