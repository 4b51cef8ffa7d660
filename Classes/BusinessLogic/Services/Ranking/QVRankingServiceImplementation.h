/*
 * Declares the final ranking service, which joins the ranking interface to the shared content
 * fetch base and adds no state of its own.
 */
#pragma once

#include "Classes/BusinessLogic/Services/ContentFetch/QVContentFetchBaseService.h"
#include "Classes/BusinessLogic/Services/Ranking/QVRankingService.h"

class QVRankingServiceImplementation final : public QVContentFetchBaseService,
                                             public QVRankingService {
public:
    void fetchRankingWithUniqueIDCompletion(
        const std::string& uniqueID, QVCompletion<std::shared_ptr<QVRanking>> completion) override;
};
