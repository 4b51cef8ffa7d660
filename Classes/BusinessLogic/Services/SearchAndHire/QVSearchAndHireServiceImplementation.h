/*
 * Declares the final search-and-hire service, which joins its interface to the shared content
 * fetch base and keeps no state of its own.
 */
#pragma once

#include "Classes/BusinessLogic/Services/ContentFetch/QVContentFetchBaseService.h"
#include "Classes/BusinessLogic/Services/SearchAndHire/QVSearchAndHireService.h"

class QVSearchAndHireServiceImplementation final : public QVContentFetchBaseService,
                                                   public QVSearchAndHireService {
public:
    void searchAndHireWithIDCompletion(
        const std::string& uniqueID,
        QVCompletion<std::shared_ptr<QVSearchAndHire>> completion) override;
};
