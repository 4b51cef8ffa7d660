/*
 * Gives the big news submodule an interactor that holds only its link back to the presenter.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Interactor/QVFeedNewsBigInteractorInput.h"

#include <memory>

class QVFeedNewsBigInteractorOutput;

class QVFeedNewsBigInteractor final : public QVFeedNewsBigInteractorInput {
public:
    /* Weak, because the presenter is itself given this interactor and two owning links would form
       a cycle. */
    std::weak_ptr<QVFeedNewsBigInteractorOutput> output;
};
