/*
 * Maps the paging values and the filter of a notifications request to keys that equal the field
 * names.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Notifications/QVFeedNotificationsRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVFeedNotificationsRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // Made on the first call; later calls return the same object and do not build the table again.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("from", &QVFeedNotificationsRequestParameters::from),
        plain("limit", &QVFeedNotificationsRequestParameters::limit),
        plain("filter", &QVFeedNotificationsRequestParameters::filter),
    });
    return mapping;
}
