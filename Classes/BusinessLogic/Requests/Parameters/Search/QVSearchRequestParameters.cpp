/*
 * Maps a search's text, kind filter and paging values to their keys for the inherited serializer.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Search/QVSearchRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVSearchRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // Only query is renamed, to "q". Leaving filters unset drops its entry, so the request then
    // names no kind.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("q", &QVSearchRequestParameters::query),
        plain("filters", &QVSearchRequestParameters::filters),
        plain("from", &QVSearchRequestParameters::from),
        plain("limit", &QVSearchRequestParameters::limit),
    });
    return mapping;
}
