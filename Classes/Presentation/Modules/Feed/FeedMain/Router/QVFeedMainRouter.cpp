#include "Classes/Presentation/Modules/Feed/FeedMain/Router/QVFeedMainRouter.h"

#include "Platform/Navigation/TransitionHandler.h"

void QVFeedMainRouter::closeModule() {
    if (auto handler = transitionHandler())
        handler->openModuleUsingSegue(kCloseFeedSegueIdentifier);
}

void QVFeedMainRouter::showSearch() {
    if (auto handler = transitionHandler())
        handler->openModuleUsingSegue(kShowSearchSegueIdentifier);
}
