/*
 * Maps the paging values and the test text of a server contacts request to keys that equal the
 * field names.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Contacts/QVServerContactsRequestParameter.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVServerContactsRequestParameter::objectMapping() {
    using namespace ObjectMappingKinds;
    // One mapping serves all instances; the language makes sure it is initialized once even when
    // threads race on the first call.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("from", &QVServerContactsRequestParameter::from),
        plain("limit", &QVServerContactsRequestParameter::limit),
        plain("testData", &QVServerContactsRequestParameter::testData),
    });
    return mapping;
}
