/*
 * Maps the server configuration: a mixed list of settings and one messenger object.
 */
#include "Classes/BusinessLogic/Models/Settings/QVConfiguration.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/BusinessLogic/Models/Settings/QVSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVSettingsArrayRule.h"

const ObjectMapping& QVConfiguration::objectMapping() {
    using namespace ObjectMappingKinds;
    // The settings need a custom rule because the class of an element depends on its "type",
    // whereas `many` names one class for the whole list. `read` and `write` have to stay a
    // matching pair.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(),
        {
            transform("settings", &QVConfiguration::localSettings, QVSettingsArrayRule::read,
                      QVSettingsArrayRule::write),
            one("messenger_config", &QVConfiguration::messengerConfiguration),
        }));
    return mapping;
}
