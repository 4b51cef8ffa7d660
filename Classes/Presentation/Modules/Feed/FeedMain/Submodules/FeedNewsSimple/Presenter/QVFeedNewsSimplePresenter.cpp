/*
 * Forwards a tapped simple news row to the host, along with the module it came from; with no host
 * the tap is ignored.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Presenter/QVFeedNewsSimplePresenter.h"

void QVFeedNewsSimplePresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = hostOutput())
        output->moduleFeedNewsSimpleDidSelectCellWithObject(module(), object);
}
