/*
 * Builds both job calls on the shared content-fetch base, so ids and completions pass straight
 * through and no job is kept here.
 */
#pragma once

#include "Classes/BusinessLogic/Services/ContentFetch/QVContentFetchBaseService.h"
#include "Classes/BusinessLogic/Services/Job/QVJobService.h"

class QVJobServiceImplementation final : public QVContentFetchBaseService, public QVJobService {
public:
    void applyJobWithIDCompletion(const std::string& uniqueID, QVCompletion<> completion) override;
    void jobWithIDCompletion(const std::string& uniqueID,
                             QVCompletion<std::shared_ptr<QVJob>> completion) override;
};
