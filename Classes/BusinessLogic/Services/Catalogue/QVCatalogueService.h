#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <string>
#include <vector>

class QVFirmAutocompleteObject;

inline constexpr const char* kQVCatalogueServiceErrorDomain = "com.quovana.catalogueservice";
// An empty text, or an answer without matches.
inline constexpr int64_t kQVCatalogueNoDataError = -1014;

// Suggestions for what the member types into the firm and job-title fields. Only the newest
// search of each kind counts: a new one cancels the running one of its kind, whose completion
// then receives the cancellation (kURLErrorCancelled), which callers ignore.
class QVCatalogueService {
public:
    using Firms = std::vector<std::shared_ptr<QVFirmAutocompleteObject>>;
    using Jobs = std::vector<std::string>;

    virtual ~QVCatalogueService() = default;

    virtual void fetchFirmsWithQueryCompletion(const std::string& query,
                                               QVCompletion<Firms> completion) = 0;
    virtual void fetchJobsWithQueryCompletion(const std::string& query,
                                              QVCompletion<Jobs> completion) = 0;
};
