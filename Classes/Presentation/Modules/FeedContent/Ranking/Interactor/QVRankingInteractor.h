/*
 * Declares the interactor that adds the fetch of one ranking by id to what the base offers every
 * content page.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Interactor/QVRankingInteractorInput.h"

#include <memory>

class QVRankingService;

// The ranking page's interactor: the ranking by its id.
class QVRankingInteractor final : public QVFeedContentBaseInteractor,
                                  public virtual QVRankingInteractorInput {
public:
    // Must be set before fetchRankingWithUniqueID is called.
    std::shared_ptr<QVRankingService> rankingService;

    void fetchRankingWithUniqueID(const std::string& uniqueID) override;
};
