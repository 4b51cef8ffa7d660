#include "Classes/BusinessLogic/Models/Share/QVShareInfo.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"

namespace {
[[maybe_unused]] const bool kRegistered = BaseObject::registerClass<QVShareInfo>("QVShareInfo");
} // namespace

const ObjectMapping& QVShareInfo::objectMapping() {
    static const ObjectMapping mapping =
        ObjectMapping::extending(QVBaseObject::objectMapping(), {});
    return mapping;
}
