#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    BaseObject::registerClass<QVInvestorType>("QVInvestorType");
} // namespace

const ObjectMapping& QVInvestorType::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping mapping = ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("display_title", &QVInvestorType::title),
                                           plain("code", &QVInvestorType::code),
                                           many("children", &QVInvestorType::children),
                                       });
    return mapping;
}
