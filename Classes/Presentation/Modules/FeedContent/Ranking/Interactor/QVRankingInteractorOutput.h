/*
 * Declares the callbacks by which a ranking fetched by id, or the error in its place, reaches the
 * page.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorOutput.h"

#include <memory>

class QVRanking;

// The ranking page's results besides the base's.
class QVRankingInteractorOutput : public virtual QVFeedContentInteractorOutput {
public:
    // The ranking can be null if the service reports neither a ranking nor an error.
    virtual void didFetchRanking(const std::shared_ptr<QVRanking>& ranking) = 0;
    virtual void didFailToFetchRankingWithError(const QVError& error) = 0;
};
