/*
 * Ties the contact search's fields to the keys "q", "from" and "limit", which the inherited
 * dictionaryRepresentation() then uses to serialize the object.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Contacts/QVContactsSearchRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVContactsSearchRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // Built on the first call and never deleted, so references to it stay valid until the process
    // ends.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("q", &QVContactsSearchRequestParameters::query),
        plain("from", &QVContactsSearchRequestParameters::from),
        plain("limit", &QVContactsSearchRequestParameters::limit),
    });
    return mapping;
}
