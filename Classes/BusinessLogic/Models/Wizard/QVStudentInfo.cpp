/*
 * Maps the about-your-school form: four plain texts and a nested country object.
 */
#include "Classes/BusinessLogic/Models/Wizard/QVStudentInfo.h"

#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVStudentInfo::objectMapping() {
    using namespace ObjectMappingKinds;
    // "graduationYear" is mapped as text like its neighbours, so no number is parsed or checked
    // here. The country uses `one` because it is an object of its own, the same way QVBusinessInfo
    // maps it.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("schoolName", &QVStudentInfo::schoolName),
                                           plain("degree", &QVStudentInfo::degree),
                                           plain("fieldOfStudy", &QVStudentInfo::fieldOfStudy),
                                           plain("graduationYear", &QVStudentInfo::graduationYear),
                                           one("country", &QVStudentInfo::country),
                                       }));
    return mapping;
}
