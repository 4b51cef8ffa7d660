/*
 * Declares the syndicate service on top of the content-fetch base class, whose templates do the
 * requesting; it adds no state of its own, so the class is just a mapping from calls to request
 * types.
 */
#pragma once

#include "Classes/BusinessLogic/Services/ContentFetch/QVContentFetchBaseService.h"
#include "Classes/BusinessLogic/Services/Syndicate/QVSyndicateService.h"

class QVSyndicateServiceImplementation final : public QVContentFetchBaseService,
                                               public QVSyndicateService {
public:
    void fetchSyndicateWithUniqueIDCompletion(
        const std::string& uniqueID,
        QVCompletion<std::shared_ptr<QVSyndicate>> completion) override;
    void requestAccessToSyndicateWithUniqueIDCompletion(const std::string& uniqueID,
                                                        QVCompletion<> completion) override;
};
