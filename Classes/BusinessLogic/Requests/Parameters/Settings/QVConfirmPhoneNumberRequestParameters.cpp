/*
 * Maps a phone number and the code that confirms it to their keys.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Settings/QVConfirmPhoneNumberRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVConfirmPhoneNumberRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // "phone_number" is also the key of the validation request, so both steps name the number
    // alike.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("phone_number", &QVConfirmPhoneNumberRequestParameters::phoneNumber),
        plain("code", &QVConfirmPhoneNumberRequestParameters::code),
    });
    return mapping;
}
