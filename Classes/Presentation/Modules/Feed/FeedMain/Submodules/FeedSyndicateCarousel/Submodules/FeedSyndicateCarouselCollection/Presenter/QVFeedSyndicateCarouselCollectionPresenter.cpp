/*
 * Carries a request for cards down and a tap back up. A request goes to the section factory first
 * and then to the view, which attaches the tap handlers; a tap arrives from the view and is passed
 * to the carousel if that still exists.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Presenter/QVFeedSyndicateCarouselCollectionPresenter.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Factories/QVFeedSyndicateCarouselCollectionSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Presenter/QVFeedSyndicateCarouselCollectionModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/View/QVFeedSyndicateCarouselCollectionViewInput.h"

void QVFeedSyndicateCarouselCollectionPresenter::configureModule() {
    QVRequired(*this, view, "view").setupInitialState();
}

std::shared_ptr<KVBCollectionViewSectionItem>
QVFeedSyndicateCarouselCollectionPresenter::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVFeedObject>>& objects) {
    auto sectionItem = QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                           .sectionItemWithCellItemsFromObjects(objects);
    // The handlers are attached before the section leaves this method, so the caller never gets
    // cards that ignore taps from a section built here.
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({sectionItem});
    return sectionItem;
}

void QVFeedSyndicateCarouselCollectionPresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    // A tap after the carousel has gone is dropped silently. A null object is forwarded as it is,
    // so the receiver has to handle it. shared_from_this requires that the presenter itself is
    // held by a shared pointer.
    if (auto output = moduleOutput.lock())
        output->moduleFeedSyndicateCarouselCollectionDidSelectCellWithObject(shared_from_this(),
                                                                             object);
}
