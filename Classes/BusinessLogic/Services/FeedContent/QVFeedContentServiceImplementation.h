/*
 * Declares the dispatcher from a feed reference to the matching fetch service. The services are
 * plain public pointers to be filled in from outside.
 */
#pragma once

#include "Classes/BusinessLogic/Services/FeedContent/QVFeedContentService.h"

#include <memory>

class QVEventService;
class QVFirmService;
class QVJobService;
class QVNewsService;
class QVRankingService;
class QVSearchAndHireService;
class QVSyndicateService;
class QVUsersService;

// Chooses the fetch service by the reference's type word, compared exactly.
class QVFeedContentServiceImplementation final : public QVFeedContentService {
public:
    // Each service is needed only when a reference of its kind arrives, so one left unset goes
    // unnoticed until then.
    std::shared_ptr<QVNewsService> newsService;
    std::shared_ptr<QVUsersService> usersService;
    std::shared_ptr<QVEventService> eventService;
    std::shared_ptr<QVJobService> jobService;
    std::shared_ptr<QVRankingService> rankingService;
    std::shared_ptr<QVFirmService> firmService;
    std::shared_ptr<QVSearchAndHireService> searchAndHireService;
    std::shared_ptr<QVSyndicateService> syndicateService;

    void fetchContentObjectWithFeedObjectCompletion(
        const std::shared_ptr<QVFeedObject>& feedObject,
        QVCompletion<std::shared_ptr<QVBaseObject>> completion) override;
};
