/*
 * Passes the job page's requests to the job and search-and-hire services and turns each reply into
 * one call on the output. The output is looked up when the reply arrives, so a page that has gone
 * by then gets nothing. Replies to both kinds of fetch share one error call, while applying for a
 * job has its own.
 */
#include "Classes/Presentation/Modules/FeedContent/JobContent/Interactor/QVJobContentInteractor.h"

#include "Classes/BusinessLogic/Models/FeedContent/Job/QVJob.h"
#include "Classes/BusinessLogic/Models/FeedContent/SearchAndHire/QVSearchAndHire.h"
#include "Classes/BusinessLogic/Services/Job/QVJobService.h"
#include "Classes/BusinessLogic/Services/SearchAndHire/QVSearchAndHireService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Interactor/QVJobContentInteractorOutput.h"

namespace {

// Gives null when the output is gone or doesn't implement this page's interface; each completion
// then drops its reply.
std::shared_ptr<QVJobContentInteractorOutput> jobContentOutput(const QVJobContentInteractor& self) {
    return std::dynamic_pointer_cast<QVJobContentInteractorOutput>(self.output());
}

} // namespace

void QVJobContentInteractor::fetchJobWithID(const std::string& uniqueID) {
    // The completion holds this strong pointer, so the interactor lives until the service lets the
    // completion go. It must be owned by a shared_ptr before any request is made.
    auto self = std::static_pointer_cast<QVJobContentInteractor>(shared_from_this());
    QVRequired(*this, jobService, "jobService")
        .jobWithIDCompletion(uniqueID,
                             [self](std::shared_ptr<QVJob> job, std::optional<QVError> error) {
                                 auto out = jobContentOutput(*self);
                                 if (!out) return;
                                 // The error decides: if one is present, the job is ignored.
                                 // Without an error the job is passed on unchecked, so the output
                                 // has to expect a null one.
                                 if (error)
                                     out->didReceiveError(*error);
                                 else
                                     out->didFetchJob(job);
                             });
}

void QVJobContentInteractor::fetchSearchAndHireWithID(const std::string& uniqueID) {
    auto self = std::static_pointer_cast<QVJobContentInteractor>(shared_from_this());
    // Follows the same path as fetchJobWithID, but through the other service and with its own
    // success call.
    QVRequired(*this, searchAndHireService, "searchAndHireService")
        .searchAndHireWithIDCompletion(
            uniqueID,
            [self](std::shared_ptr<QVSearchAndHire> searchAndHire, std::optional<QVError> error) {
                auto out = jobContentOutput(*self);
                if (!out) return;
                if (error)
                    out->didReceiveError(*error);
                else
                    out->didFetchSearchAndHire(searchAndHire);
            });
}

void QVJobContentInteractor::applyJobWithID(const std::string& uniqueID) {
    auto self = std::static_pointer_cast<QVJobContentInteractor>(shared_from_this());
    // The reply carries only an optional error, so success brings no updated job to the output.
    QVRequired(*this, jobService, "jobService")
        .applyJobWithIDCompletion(uniqueID, [self](std::optional<QVError> error) {
            auto out = jobContentOutput(*self);
            if (!out) return;
            // A failed application is reported apart from a failed fetch, so the output can tell
            // the two cases apart.
            if (error)
                out->didFailToApplyJobWithError(*error);
            else
                out->didApplyJob();
        });
}
