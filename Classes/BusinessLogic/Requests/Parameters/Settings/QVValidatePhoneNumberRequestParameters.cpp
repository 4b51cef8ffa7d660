/*
 * Maps the phone number to be validated to its key, the only entry of this request.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Settings/QVValidatePhoneNumberRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVValidatePhoneNumberRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // The table is shared by all instances and holds member pointers, not values, so it keeps no
    // number.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("phone_number", &QVValidatePhoneNumberRequestParameters::phoneNumber),
    });
    return mapping;
}
