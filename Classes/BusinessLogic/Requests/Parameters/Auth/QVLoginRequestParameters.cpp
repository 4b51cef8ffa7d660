/*
 * Ties the e-mail and password of a login to their JSON keys; both fields are mapped as they
 * stand, with no hashing or trimming here.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Auth/QVLoginRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVLoginRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("email", &QVLoginRequestParameters::email),
        plain("password", &QVLoginRequestParameters::password),
    });
    return mapping;
}
