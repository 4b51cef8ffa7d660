/*
 * Builds the syndicate from the answer first, then lays the top-level "access_status" over it.
 */
#include "Classes/BusinessLogic/Requests/Requests/Content/QVSyndicateRequest.h"

#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicate.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Platform/Foundation/JSON.h"

namespace {
constexpr const char* kAccessStatusKey = "access_status";
} // namespace

QVSyndicateRequest::Answer::Results
QVSyndicateRequest::Answer::map(platform::JSONView answer,
                                const std::shared_ptr<QVResponseStatus>& status) {
    auto [syndicate] = QVModelAnswer<QVSyndicate>::map(answer, status);
    // An answer that is not an object is not searched.
    auto accessStatus = answer.isObject() ? answer.find(kAccessStatusKey) : std::nullopt;
    // This must follow the mapping, which makes the model that is filled; without the key the
    // mapped value stays.
    if (accessStatus)
        syndicate->fillWithProperties(nlohmann::json{{kAccessStatusKey, accessStatus->toJSON()}});
    return {syndicate};
}
