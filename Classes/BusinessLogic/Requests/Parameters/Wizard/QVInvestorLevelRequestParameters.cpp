/*
 * Maps the chosen investor level to its key, the only entry of this request.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVInvestorLevelRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVInvestorLevelRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // The level travels as "roleCode" here, while the profile update sends its level as
    // "investor_level".
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("roleCode", &QVInvestorLevelRequestParameters::level),
    });
    return mapping;
}
