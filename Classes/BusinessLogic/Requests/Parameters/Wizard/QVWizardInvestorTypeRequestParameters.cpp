/*
 * Maps the chosen investor type to its key, the only entry of this request.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Wizard/QVWizardInvestorTypeRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVWizardInvestorTypeRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // The key is "investorType" in camel case; the profile update sends its type as
    // "investor_type".
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("investorType", &QVWizardInvestorTypeRequestParameters::investorTypeCode),
    });
    return mapping;
}
