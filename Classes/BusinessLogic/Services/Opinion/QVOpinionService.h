#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <string>

class QVFeedObject;

// Tells the server the member dislikes or reports an item. Once the server has accepted it, the
// item's cached copy is removed and the home feed drops it; a refusal changes nothing.
class QVOpinionService {
public:
    virtual ~QVOpinionService() = default;

    virtual void dislikeObjectCompletion(const std::shared_ptr<QVFeedObject>& object,
                                         QVCompletion<> completion) = 0;
    virtual void reportObjectWithReasonCompletion(const std::shared_ptr<QVFeedObject>& object,
                                                  const std::string& reason,
                                                  QVCompletion<> completion) = 0;
};
