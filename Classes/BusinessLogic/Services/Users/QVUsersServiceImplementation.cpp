/*
 * Fetches a member's profile by handing the id, the profile request type and the completion to the
 * content-fetch base class, which does the rest.
 */
#include "Classes/BusinessLogic/Services/Users/QVUsersServiceImplementation.h"

#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVProfileRequest.h"

void QVUsersServiceImplementation::userWithUniqueIDCompletion(
    const std::string& uniqueID, QVCompletion<std::shared_ptr<QVUser>> completion) {
    fetchObjectWithUniqueID<QVProfileRequest>(uniqueID, QVNetworkRequestActionTypeProfile,
                                              std::move(completion));
}
