/*
 * Supplies the interactor of the events module, which holds its output weakly and performs no
 * work.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Interactor/QVFeedEventsInteractorInput.h"

#include <memory>

class QVFeedEventsInteractorOutput;

class QVFeedEventsInteractor final : public QVFeedEventsInteractorInput {
public:
    std::weak_ptr<QVFeedEventsInteractorOutput> output;
};
