/*
 * Adds the on/off value to the keys shared by settings.
 */
#include "Classes/BusinessLogic/Models/Settings/QVBoolSetting.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

// Extends the mapping of `QVSetting`, which brings in "code", "displayName" and "displayOrder".
const ObjectMapping& QVBoolSetting::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVSetting::objectMapping(), {plain("value", &QVBoolSetting::settingValue)}));
    return mapping;
}
