/*
 * Names the single field of a password reset, the e-mail, for the mapping code; the table is built
 * once and shared by all instances.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Auth/QVResetPasswordRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVResetPasswordRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("email", &QVResetPasswordRequestParameters::email),
    });
    return mapping;
}
