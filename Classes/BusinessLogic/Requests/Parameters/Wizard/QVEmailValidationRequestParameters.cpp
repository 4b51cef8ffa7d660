/*
 * Maps the address of an email validation request to the key "email", its only entry.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVEmailValidationRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVEmailValidationRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // Initialized on the first call and never destroyed, so it can still be used during shutdown.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("email", &QVEmailValidationRequestParameters::email),
    });
    return mapping;
}
