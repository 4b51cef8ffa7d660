/*
 * An interactor that adds nothing to its empty input interface but a link back to its output.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Interactor/QVFeedNotificationsSubmoduleInteractorInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Interactor/QVFeedNotificationsSubmoduleInteractorOutput.h"

#include <memory>

class QVFeedNotificationsSubmoduleInteractor final
    : public QVFeedNotificationsSubmoduleInteractorInput {
public:
    /* Weak, because the presenter that serves as output holds the interactor strongly. */
    std::weak_ptr<QVFeedNotificationsSubmoduleInteractorOutput> output;
};
