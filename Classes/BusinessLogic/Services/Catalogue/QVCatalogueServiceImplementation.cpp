/*
 * Looks up suggestions for a text and keeps the latest request of each kind in a member, so that
 * the next search can cancel it. Both searches take the same steps: cancel, turn away an empty
 * text, then create a request, store it and perform it. Answers pass through catalogueMatches on
 * their way to the caller, so a completion without an error carries at least one match.
 */
#include "Classes/BusinessLogic/Services/Catalogue/QVCatalogueServiceImplementation.h"

#include "Classes/BusinessLogic/Requests/Requests/Catalogue/QVFirmsAutocompleteRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Catalogue/QVJobsAutocompleteRequest.h"
#include "Classes/Core/Categories/NSString+Additions.h"
#include "Platform/Foundation/LocalizedString.h"

namespace {

// Matches, or "No data" in their place; errors, the cancellation included, pass through.
template <class Results>
auto catalogueMatches(std::function<void(Results, std::optional<QVError>)> done) {
    return [done = std::move(done)](Results matches, std::optional<QVError> error) {
        if (error) {
            done({}, std::move(error));
        } else if (matches.empty()) {
            done({}, QVCatalogueServiceImplementation::noDataError());
        } else {
            done(std::move(matches), std::nullopt);
        }
    };
}

} // namespace

void QVCatalogueServiceImplementation::fetchFirmsWithQueryCompletion(
    const std::string& query, QVCompletion<Firms> completion) {
    // Comes before the check for an empty text, so clearing the field also stops the search for
    // the old text.
    if (firmsRequest_) firmsRequest_->cancel();
    if (StringAdditions::isEmpty(query)) {
        completion({}, noDataError());
        return;
    }
    firmsRequest_ = request<QVFirmsAutocompleteRequest>();
    // The first block borrows `query` by reference and so must run before this method returns.
    firmsRequest_->perform(
        [&](QVAutocompleteRequestParameters& parameters) { parameters.query = query; },
        catalogueMatches<Firms>(std::move(completion).block()));
}

void QVCatalogueServiceImplementation::fetchJobsWithQueryCompletion(const std::string& query,
                                                                    QVCompletion<Jobs> completion) {
    if (jobsRequest_) jobsRequest_->cancel();
    if (StringAdditions::isEmpty(query)) {
        completion({}, noDataError());
        return;
    }
    jobsRequest_ = request<QVJobsAutocompleteRequest>();
    jobsRequest_->perform(
        [&](QVAutocompleteRequestParameters& parameters) { parameters.query = query; },
        catalogueMatches<Jobs>(std::move(completion).block()));
}

// Shared by the empty text and the empty answer, which callers therefore can't tell apart.
QVError QVCatalogueServiceImplementation::noDataError() {
    return QVError{kQVCatalogueServiceErrorDomain,
                   kQVCatalogueNoDataError,
                   {{kQVLocalizedDescriptionKey, QVLocalizedString("No data")}}};
}
