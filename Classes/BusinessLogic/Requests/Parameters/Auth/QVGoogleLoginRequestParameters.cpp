/*
 * Ties the accessToken field to the JSON key access_token, in a table built on the first call and
 * kept until the process ends.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Auth/QVGoogleLoginRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVGoogleLoginRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("access_token", &QVGoogleLoginRequestParameters::accessToken),
    });
    return mapping;
}
