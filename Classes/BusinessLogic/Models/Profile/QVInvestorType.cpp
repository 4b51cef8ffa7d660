/*
 * Maps a node of the investor type tree. The children are of this same class, so one table
 * describes a tree of whatever depth.
 */
#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

// `isRoot`, `isSelected` and `level` have no entry here, so nothing read through this table sets
// them.
const ObjectMapping& QVInvestorType::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("display_title", &QVInvestorType::title),
                                           plain("code", &QVInvestorType::code),
                                           many("children", &QVInvestorType::children),
                                       }));
    return mapping;
}
