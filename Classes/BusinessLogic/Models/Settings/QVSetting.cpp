/*
 * Maps the keys that settings of different kinds share: code, display name and display order.
 */
#include "Classes/BusinessLogic/Models/Settings/QVSetting.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

// Subclasses such as `QVBoolSetting` extend this table, so a key added or renamed here changes
// their dictionary form too.
const ObjectMapping& QVSetting::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("code", &QVSetting::settingCode),
                                           plain("displayName", &QVSetting::displayName),
                                           plain("displayOrder", &QVSetting::displayOrder),
                                       }));
    return mapping;
}
