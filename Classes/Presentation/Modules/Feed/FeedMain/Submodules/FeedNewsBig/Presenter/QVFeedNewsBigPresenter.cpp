/*
 * Passes row taps and play button presses on to the host together with this module, so the host
 * can tell which submodule sent them. Without a host the event is dropped.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Presenter/QVFeedNewsBigPresenter.h"

void QVFeedNewsBigPresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = hostOutput())
        output->moduleFeedNewsBigDidSelectCellWithObject(module(), object);
}

void QVFeedNewsBigPresenter::viewPressedPlayButtonWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = hostOutput())
        output->moduleFeedNewsBigPlayVideoButtonPressedWithObject(module(), object);
}
