/*
 * Maps the JSON of the "version" block onto the fields of QVVersionInfo, on top of what the base
 * object maps. The server says "Upgrade" where the fields say "Update", so the keys must not be
 * renamed along with the members.
 */
#include "Classes/BusinessLogic/Requests/Validators/QVVersionInfo.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVVersionInfo::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // Built once on first use and never destroyed, so the reference stays valid even while the
    // process exits.
    static const ObjectMapping& mapping = *new ObjectMapping(
        ObjectMapping::extending(QVBaseObject::objectMapping(),
                                 {
                                     plain("current", &QVVersionInfo::currentVersion),
                                     plain("latest", &QVVersionInfo::latestVersion),
                                     url("iosUrl", &QVVersionInfo::downloadURL),
                                     plain("isUpgradeAvailable", &QVVersionInfo::isUpdateAvailable),
                                     plain("isUpgradeRequired", &QVVersionInfo::isUpdateRequired),
                                     plain("message", &QVVersionInfo::message),
                                 }));
    return mapping;
}
