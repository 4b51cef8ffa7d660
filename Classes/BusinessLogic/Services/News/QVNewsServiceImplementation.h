/*
 * Joins the news interface to the content fetch base class, whose template does the work, so the
 * class keeps no state of its own.
 */
#pragma once

#include "Classes/BusinessLogic/Services/ContentFetch/QVContentFetchBaseService.h"
#include "Classes/BusinessLogic/Services/News/QVNewsService.h"

class QVNewsServiceImplementation final : public QVContentFetchBaseService, public QVNewsService {
public:
    void loadNewsWithUniqueIDCompletion(const std::string& uniqueID,
                                        QVCompletion<std::shared_ptr<QVNews>> completion) override;
};
