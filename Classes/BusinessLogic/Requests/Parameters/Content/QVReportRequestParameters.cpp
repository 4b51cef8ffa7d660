/*
 * Turns a report's comment into the request dictionary through a mapping with one entry.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Content/QVReportRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVReportRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // Allocated once and kept for the life of the process, so callers may hold the reference.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("comment", &QVReportRequestParameters::comment),
    });
    return mapping;
}
