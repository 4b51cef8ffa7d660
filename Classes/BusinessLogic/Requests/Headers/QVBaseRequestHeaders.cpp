/*
 * Ties each default header field to its name on the wire and turns a filled object into JSON
 * through that one table.
 */
#include "Classes/BusinessLogic/Requests/Headers/QVBaseRequestHeaders.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVBaseRequestHeaders::objectMapping() {
    using namespace ObjectMappingKinds;
    // Allocated on first use and never destroyed, so the reference stays valid even while statics
    // are torn down at exit.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("dpi", &QVBaseRequestHeaders::dpi),
        plain("Authorization", &QVBaseRequestHeaders::token),
        plain("QV-RequestId", &QVBaseRequestHeaders::requestID),
        plain("QV-DeviceId", &QVBaseRequestHeaders::deviceID),
        plain("QV-UserAgent", &QVBaseRequestHeaders::userAgent),
    });
    return mapping;
}

nlohmann::json QVBaseRequestHeaders::dictionaryRepresentation() const {
    return mapping().serialize(*this);
}
