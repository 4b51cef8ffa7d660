#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/Catalogue/QVCatalogueService.h"

class QVFirmsAutocompleteRequest;
class QVJobsAutocompleteRequest;

// Each module that injects it has its own, so a search on one screen never cancels another's.
class QVCatalogueServiceImplementation final : public QVBaseService, public QVCatalogueService {
public:
    void fetchFirmsWithQueryCompletion(const std::string& query,
                                       QVCompletion<Firms> completion) override;
    void fetchJobsWithQueryCompletion(const std::string& query,
                                      QVCompletion<Jobs> completion) override;

    static QVError noDataError();

private:
    std::shared_ptr<QVFirmsAutocompleteRequest> firmsRequest_;
    std::shared_ptr<QVJobsAutocompleteRequest> jobsRequest_;
};
