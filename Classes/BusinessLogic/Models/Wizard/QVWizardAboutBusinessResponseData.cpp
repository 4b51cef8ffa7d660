/*
 * Maps the business step's answer, which is flat: every added key is a plain string.
 */
#include "Classes/BusinessLogic/Models/Wizard/QVWizardAboutBusinessResponseData.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVWizardAboutBusinessResponseData::objectMapping() {
    using namespace ObjectMappingKinds;
    // Unlike QVBusinessInfo, which nests a country object under "country", the answer carries just
    // a "countryCode" string, and it adds "firmId" beside the firm's name.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(),
        {
            plain("jobTitle", &QVWizardAboutBusinessResponseData::jobTitle),
            plain("firmName", &QVWizardAboutBusinessResponseData::firmName),
            plain("firmId", &QVWizardAboutBusinessResponseData::firmUniqueID),
            plain("countryCode", &QVWizardAboutBusinessResponseData::countryCode),
        }));
    return mapping;
}
