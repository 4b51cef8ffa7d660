#include "Classes/BusinessLogic/Requests/Requests/Content/QVSyndicateRequest.h"

#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicate.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"

namespace {
constexpr const char* kAccessStatusKey = "access_status";
} // namespace

QVSyndicateRequest::Answer::Results
QVSyndicateRequest::Answer::map(const nlohmann::json& answer,
                                const std::shared_ptr<QVResponseStatus>& status) {
    auto [syndicate] = QVModelAnswer<QVSyndicate>::map(answer, status);
    if (answer.is_object() && answer.contains(kAccessStatusKey))
        syndicate->fillWithProperties(nlohmann::json{{kAccessStatusKey, answer[kAccessStatusKey]}});
    return {syndicate};
}
