/*
 * Maps the two passwords of a change request to snake case keys.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Settings/QVChangePasswordRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVChangePasswordRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // changedPassword goes out as "new_password". The two entries have the same type, so swapping
    // their member pointers would still compile.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("old_password", &QVChangePasswordRequestParameters::oldPassword),
        plain("new_password", &QVChangePasswordRequestParameters::changedPassword),
    });
    return mapping;
}
