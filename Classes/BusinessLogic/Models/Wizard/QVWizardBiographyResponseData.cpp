/*
 * Maps the picture step's answer: the biography text and the picture's address.
 */
#include "Classes/BusinessLogic/Models/Wizard/QVWizardBiographyResponseData.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVWizardBiographyResponseData::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // The biography's key is "miniBio" here but "biography" in the QVBiography form, so the two
    // tables are not interchangeable even though the members share a name.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(),
        {
            plain("miniBio", &QVWizardBiographyResponseData::biography),
            url("profilePicture", &QVWizardBiographyResponseData::imageURL),
        }));
    return mapping;
}
