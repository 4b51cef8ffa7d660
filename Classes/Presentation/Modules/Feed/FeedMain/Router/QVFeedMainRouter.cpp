/*
 * Performs the feed's own moves as segues on the inherited transition handler; destinations()
 * lists the search segue but not the closing one, which leaves the feed.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Router/QVFeedMainRouter.h"

#include "Classes/Presentation/Routes/QVModuleOpener.h"

void QVFeedMainRouter::closeModule() {
    QVModuleOpener::performSegue(transitionHandler(), kCloseFeedSegueIdentifier);
}

void QVFeedMainRouter::showSearch() {
    QVModuleOpener::performSegue(transitionHandler(), kShowSearchSegueIdentifier);
}

std::vector<QVRouteDestination> QVFeedMainRouter::destinations() {
    return {QVRouteDestination::bySegue(kShowSearchSegueIdentifier)};
}
