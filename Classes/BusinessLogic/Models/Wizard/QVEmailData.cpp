/*
 * Maps the e-mail step's answer, with its texts taken as they are and the picture handled as an
 * address.
 */
#include "Classes/BusinessLogic/Models/Wizard/QVEmailData.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVEmailData::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // The picture's key is "pictureUrl" although the member is `photoURL`; it needs the `url`
    // helper because the member is an OptionalURL, not a string.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("email", &QVEmailData::email),
                                           plain("greetings", &QVEmailData::greetings),
                                           url("pictureUrl", &QVEmailData::photoURL),
                                       }));
    return mapping;
}
