/*
 * Builds a fresh QVArbitraryRequest for the given base URL and starts it as a POST.
 */
#include "Classes/BusinessLogic/Services/ArbitraryRequest/QVArbitraryRequestServiceImplementation.h"

#include "Classes/BusinessLogic/Requests/QVRequestCreator.h"
#include "Classes/BusinessLogic/Requests/Requests/Arbitrary/QVArbitraryRequest.h"

void QVArbitraryRequestServiceImplementation::performRequestWithBaseURLPathCompletion(
    const platform::URL& baseURL, const std::string& path, Completion completion) {
    auto request = QVRequired(*this, requestCreator, "requestCreator")
                       .requestWithClassAndBaseURL<QVArbitraryRequest>(baseURL);
    // The completion is moved into the block, so it must not be used after this call.
    request->performWithMethodPathCompletionBlock("POST", path, std::move(completion).block());
}
