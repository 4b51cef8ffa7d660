#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>

class QVBaseObject;
class QVFeedObject;

// Completes a light feed reference into the full content object of its kind.
class QVFeedContentService {
public:
    virtual ~QVFeedContentService() = default;

    // Only kinds that a fetch service serves are fetched; for any other type word nothing is
    // asked and the completion is dropped unrun, which reports so.
    virtual void fetchContentObjectWithFeedObjectCompletion(
        const std::shared_ptr<QVFeedObject>& feedObject,
        QVCompletion<std::shared_ptr<QVBaseObject>> completion) = 0;
};
