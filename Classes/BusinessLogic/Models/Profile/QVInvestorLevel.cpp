/*
 * Describes a seniority level to the mapper by extending the server-object mapping with four keys
 * that fill three fields.
 */
#include "Classes/BusinessLogic/Models/Profile/QVInvestorLevel.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVInvestorLevel::objectMapping() {
    using namespace ObjectMappingKinds;
    // Two entries point at the same `title` field, so a change to that field's type or meaning
    // affects both keys.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("display_title", &QVInvestorLevel::title),
                                           plain("title", &QVInvestorLevel::title),
                                           plain("summary", &QVInvestorLevel::summary),
                                           plain("code", &QVInvestorLevel::uniqueID),
                                       }));
    return mapping;
}
