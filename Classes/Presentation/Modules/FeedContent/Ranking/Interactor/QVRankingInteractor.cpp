/*
 * Fetches a ranking by its id through the ranking service and passes the answer to the
 * interactor's output, as either a ranking or an error.
 */
#include "Classes/Presentation/Modules/FeedContent/Ranking/Interactor/QVRankingInteractor.h"

#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRanking.h"
#include "Classes/BusinessLogic/Services/Ranking/QVRankingService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Interactor/QVRankingInteractorOutput.h"

void QVRankingInteractor::fetchRankingWithUniqueID(const std::string& uniqueID) {
    // The completion holds this pointer, so the interactor lives at least as long as the pending
    // callback.
    auto self = std::static_pointer_cast<QVRankingInteractor>(shared_from_this());
    QVRequired(*this, rankingService, "rankingService")
        .fetchRankingWithUniqueIDCompletion(
            uniqueID, [self](std::shared_ptr<QVRanking> ranking, std::optional<QVError> error) {
                // Looked up when the answer arrives; without a fitting output it is dropped.
                auto out = std::dynamic_pointer_cast<QVRankingInteractorOutput>(self->output());
                if (!out) return;
                if (error)
                    out->didFailToFetchRankingWithError(*error);
                else
                    out->didFetchRanking(ranking);
            });
}
