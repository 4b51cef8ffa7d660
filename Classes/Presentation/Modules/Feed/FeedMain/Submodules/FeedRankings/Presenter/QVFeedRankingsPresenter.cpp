/*
 * Passes a tapped ranking on to the host, together with the module it came from.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Presenter/QVFeedRankingsPresenter.h"

// Without a host output the tap is dropped.
void QVFeedRankingsPresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = hostOutput())
        output->moduleFeedRankingsDidSelectCellWithObject(module(), object);
}
