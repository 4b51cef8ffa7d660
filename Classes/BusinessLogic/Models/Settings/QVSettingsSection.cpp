/*
 * Extends the field mapping of a plain setting with a "settings" array, which has a reader and
 * writer of its own.
 */
#include "Classes/BusinessLogic/Models/Settings/QVSettingsSection.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/Settings/QVSettingsArrayRule.h"

const ObjectMapping& QVSettingsSection::objectMapping() {
    using namespace ObjectMappingKinds;
    // Built on the first call and never deleted, so the reference stays valid even while other
    // statics are destroyed at exit.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVSetting::objectMapping(),
        {transform("settings", &QVSettingsSection::settings, QVSettingsArrayRule::read,
                   QVSettingsArrayRule::write)}));
    return mapping;
}
