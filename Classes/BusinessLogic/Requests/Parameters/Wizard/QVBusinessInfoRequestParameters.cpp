/*
 * Maps the wizard's job details to camel case keys for the inherited serializer.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVBusinessInfoRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVBusinessInfoRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // company goes out as "firmName" here but as "firm" in the profile update, and countryCode
    // keeps its name where the profile update sends "country".
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("jobTitle", &QVBusinessInfoRequestParameters::jobTitle),
        plain("firmName", &QVBusinessInfoRequestParameters::company),
        plain("countryCode", &QVBusinessInfoRequestParameters::countryCode),
        plain("type", &QVBusinessInfoRequestParameters::type),
    });
    return mapping;
}
