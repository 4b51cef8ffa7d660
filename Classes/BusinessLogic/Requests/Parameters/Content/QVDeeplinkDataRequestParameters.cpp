/*
 * Gives the deep link look-up its single dictionary entry.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Content/QVDeeplinkDataRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVDeeplinkDataRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // The key is "url" although the field is called slug, so renaming the field must leave the key
    // as it is.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("url", &QVDeeplinkDataRequestParameters::slug),
    });
    return mapping;
}
