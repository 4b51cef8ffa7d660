/*
 * Maps the wizard's study details to keys that equal the member names, for the inherited
 * serializer.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVStudentInfoRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVStudentInfoRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // A renamed member breaks the build here, but its key must stay as it is, since the key is
    // what the server sees.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("schoolName", &QVStudentInfoRequestParameters::schoolName),
        plain("degree", &QVStudentInfoRequestParameters::degree),
        plain("field", &QVStudentInfoRequestParameters::field),
        plain("graduationYear", &QVStudentInfoRequestParameters::graduationYear),
        plain("countryCode", &QVStudentInfoRequestParameters::countryCode),
    });
    return mapping;
}
