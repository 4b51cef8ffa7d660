/*
 * Maps one allowed value of a choice setting on top of the base object's fields.
 */
#include "Classes/BusinessLogic/Models/Settings/QVTextSettingAcceptableValue.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVTextSettingAcceptableValue::objectMapping() {
    using namespace ObjectMappingKinds;
    using Value = QVTextSettingAcceptableValue;
    // The value sits under "value", the same key the choice setting uses for its chosen one. The
    // order isn't optional, so its initial 0 can't be told from a 0 that was read.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("value", &Value::settingValue),
                                           plain("displayName", &Value::displayName),
                                           plain("displayOrder", &Value::displayOrder),
                                       }));
    return mapping;
}
