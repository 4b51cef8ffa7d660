/*
 * Declares the service that posts opinions about feed items and cleans up after them. The two
 * public calls share one private path, from the request's answer in opinionAnswer to the local
 * removal in removeObject.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/Opinion/QVOpinionService.h"

#include <memory>

class QVCacheService;
class QVFeedStorageService;

// An instance must be owned by a shared_ptr before either call is made, because opinionAnswer uses
// shared_from_this.
class QVOpinionServiceImplementation final
    : public QVBaseService,
      public QVOpinionService,
      public std::enable_shared_from_this<QVOpinionServiceImplementation> {
public:
    std::shared_ptr<QVCacheService> cacheService;
    std::shared_ptr<QVFeedStorageService> feedStorageService;

    void dislikeObjectCompletion(const std::shared_ptr<QVFeedObject>& object,
                                 QVCompletion<> completion) override;
    void reportObjectWithReasonCompletion(const std::shared_ptr<QVFeedObject>& object,
                                          const std::string& reason,
                                          QVCompletion<> completion) override;

private:
    // The completion of an opinion request about the object.
    std::function<void(std::shared_ptr<QVResponseStatus>, std::optional<QVError>)>
    opinionAnswer(const std::shared_ptr<QVFeedObject>& object, QVCompletion<> completion);
    // Runs only after an answer without an error, and completes with no error of its own.
    void removeObject(const std::shared_ptr<QVFeedObject>& object, QVCompletion<> completion);
};
