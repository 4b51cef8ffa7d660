/*
 * Adds no operations to its empty input interface; it just holds a reference to its listener.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/RankingList/Interactor/QVRankingListInteractorInput.h"

#include <memory>

class QVRankingListInteractorOutput;

class QVRankingListInteractor final : public QVRankingListInteractorInput {
public:
    /* Weak because the presenter owns the interactor. */
    std::weak_ptr<QVRankingListInteractorOutput> output;
};
