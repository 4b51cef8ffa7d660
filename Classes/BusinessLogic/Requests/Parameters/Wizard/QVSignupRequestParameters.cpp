/*
 * Maps the sign-up fields to keys that equal the member names.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVSignupRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVSignupRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // The names go out in camel case, "firstName" and "lastName", unlike the profile update's
    // "first_name" and "last_name"; the two tables cannot share entries.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("email", &QVSignupRequestParameters::email),
        plain("firstName", &QVSignupRequestParameters::firstName),
        plain("lastName", &QVSignupRequestParameters::lastName),
        plain("password", &QVSignupRequestParameters::password),
    });
    return mapping;
}
