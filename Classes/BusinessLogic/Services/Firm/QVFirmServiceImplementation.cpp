/*
 * Answers a firm lookup by handing the id, the firm action type and the caller's completion to the
 * fetch template of the base service.
 */
#include "Classes/BusinessLogic/Services/Firm/QVFirmServiceImplementation.h"

#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVFirmRequest.h"

void QVFirmServiceImplementation::firmWithIDCompletion(
    const std::string& uniqueID, QVCompletion<std::shared_ptr<QVFirm>> completion) {
    fetchObjectWithUniqueID<QVFirmRequest>(uniqueID, QVNetworkRequestActionTypeFirm,
                                           std::move(completion));
}
