/*
 * Maps the device's local details to their keys for the inherited serializer.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Device/QVUpdateDeviceLocalInfoRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVUpdateDeviceLocalInfoRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // None of the keys equals its field name: timezone goes out as "local_timezone" and
    // countryCode as "country". Match server data by the key, not by the member.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("local_timezone", &QVUpdateDeviceLocalInfoRequestParameters::timezone),
        plain("country", &QVUpdateDeviceLocalInfoRequestParameters::countryCode),
        plain("wifi_name", &QVUpdateDeviceLocalInfoRequestParameters::wifiName),
        plain("device_name", &QVUpdateDeviceLocalInfoRequestParameters::deviceName),
    });
    return mapping;
}
