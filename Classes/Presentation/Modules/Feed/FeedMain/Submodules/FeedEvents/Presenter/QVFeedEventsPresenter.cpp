/*
 * Reports a tapped event row to the host along with this module, and does nothing once the host
 * has gone.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Presenter/QVFeedEventsPresenter.h"

void QVFeedEventsPresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = hostOutput())
        output->moduleFeedEventsDidSelectCellWithObject(module(), object);
}
