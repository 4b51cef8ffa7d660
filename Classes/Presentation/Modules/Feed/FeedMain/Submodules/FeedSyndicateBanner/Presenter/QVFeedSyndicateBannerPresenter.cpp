/*
 * Passes a banner tap from the view on to the module's host.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Presenter/QVFeedSyndicateBannerPresenter.h"

void QVFeedSyndicateBannerPresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    // Without a host the tap is dropped.
    if (auto output = hostOutput())
        output->moduleFeedSyndicateBannerDidSelectCellWithObject(module(), object);
}
