/*
 * Extends the base object's mapping with three envelope fields, built on the first call. The HTTP
 * status code is not among them; QVRequest sets it on failed calls.
 */
#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVResponseStatus::objectMapping() {
    using namespace ObjectMappingKinds;
    // Never deleted, so the reference stays valid during exit.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("isSuccess", &QVResponseStatus::isSuccess),
                                           plain("message", &QVResponseStatus::message),
                                           plain("code", &QVResponseStatus::code),
                                       }));
    return mapping;
}
