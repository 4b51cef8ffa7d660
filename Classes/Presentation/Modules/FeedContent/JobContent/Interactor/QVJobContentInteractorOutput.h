/*
 * Carries the outcome of a fetch or an application back to the receiver. A fetched object comes
 * through the call for its kind, while applying has its own success and failure calls.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorOutput.h"

#include <memory>

class QVJob;
class QVSearchAndHire;

// The job page's results besides the base's.
class QVJobContentInteractorOutput : public virtual QVFeedContentInteractorOutput {
public:
    virtual void didFetchJob(const std::shared_ptr<QVJob>& job) = 0;
    virtual void didFetchSearchAndHire(const std::shared_ptr<QVSearchAndHire>& searchAndHire) = 0;
    virtual void didApplyJob() = 0;
    virtual void didFailToApplyJobWithError(const QVError& error) = 0;
    virtual void didReceiveError(const QVError& error) = 0;
};
