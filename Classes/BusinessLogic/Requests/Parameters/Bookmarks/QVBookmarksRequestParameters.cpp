/*
 * Maps the filter and the paging fields of a bookmark listing to JSON keys of the same names,
 * through one table that is built on first use and never freed.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Bookmarks/QVBookmarksRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVBookmarksRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("filter", &QVBookmarksRequestParameters::filter),
        plain("from", &QVBookmarksRequestParameters::from),
        plain("limit", &QVBookmarksRequestParameters::limit),
    });
    return mapping;
}
