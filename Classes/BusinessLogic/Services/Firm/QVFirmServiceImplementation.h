/*
 * Joins the firm interface to the shared content-fetch base; the single override is all it adds,
 * with no state of its own.
 */
#pragma once

#include "Classes/BusinessLogic/Services/ContentFetch/QVContentFetchBaseService.h"
#include "Classes/BusinessLogic/Services/Firm/QVFirmService.h"

class QVFirmServiceImplementation final : public QVContentFetchBaseService, public QVFirmService {
public:
    void firmWithIDCompletion(const std::string& uniqueID,
                              QVCompletion<std::shared_ptr<QVFirm>> completion) override;
};
