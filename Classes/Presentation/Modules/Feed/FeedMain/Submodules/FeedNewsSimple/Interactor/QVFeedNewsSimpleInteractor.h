/*
 * Gives the simple news submodule an interactor whose whole state is the link back to its
 * presenter.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Interactor/QVFeedNewsSimpleInteractorInput.h"

#include <memory>

class QVFeedNewsSimpleInteractorOutput;

class QVFeedNewsSimpleInteractor final : public QVFeedNewsSimpleInteractorInput {
public:
    /* Does not own the presenter, which is given this interactor by the assembly; lock it before
       use. */
    std::weak_ptr<QVFeedNewsSimpleInteractorOutput> output;
};
