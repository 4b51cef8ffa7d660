/*
 * Hands a report to the opinion service and turns its completion into one of two calls on the
 * output, success or failure.
 */
#include "Classes/Presentation/Modules/Report/Interactor/QVReportInteractor.h"

#include "Classes/BusinessLogic/Services/Opinion/QVOpinionService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Report/Interactor/QVReportInteractorOutput.h"

void QVReportInteractor::sendReportWithReasonForObject(
    const std::string& reason, const std::shared_ptr<QVFeedObject>& object) {
    // The completion captures a copy of the weak output instead of this, so a pending request
    // neither keeps the presenter alive nor depends on the interactor still existing.
    QVRequired(*this, opinionService, "opinionService")
        .reportObjectWithReasonCompletion(object, reason,
                                          [receiver = output](std::optional<QVError> error) {
                                              auto target = receiver.lock();
                                              // Once the output is gone the answer is dropped
                                              // without notice.
                                              if (!target) return;
                                              if (error)
                                                  target->didFailToSendReportWithError(*error);
                                              else
                                                  target->didSendReport();
                                          });
}
