/*
 * Declares an interactor that does no work and only holds a link back to its output.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Interactor/QVFeedRankingsInteractorInput.h"

#include <memory>

class QVFeedRankingsInteractorOutput;

class QVFeedRankingsInteractor final : public QVFeedRankingsInteractorInput {
public:
    /* Weak, so the interactor and the presenter that uses it do not own each other. */
    std::weak_ptr<QVFeedRankingsInteractorOutput> output;
};
