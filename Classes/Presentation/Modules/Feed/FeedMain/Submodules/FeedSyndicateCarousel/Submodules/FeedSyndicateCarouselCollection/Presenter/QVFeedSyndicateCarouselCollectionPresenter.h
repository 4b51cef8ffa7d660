/*
 * Connects the card module's three sides in one object: it is the input the carousel calls, the
 * listener of the card view and the listener of the interactor. It keeps no list of objects or
 * sections, so each request stands alone and several sections can be built one after another.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Interactor/QVFeedSyndicateCarouselCollectionInteractorOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Presenter/QVFeedSyndicateCarouselCollectionModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/View/QVFeedSyndicateCarouselCollectionViewOutput.h"

#include <memory>

class QVFeedSyndicateCarouselCollectionInteractorInput;
class QVFeedSyndicateCarouselCollectionModuleOutput;
class QVFeedSyndicateCarouselCollectionSectionItemsFactory;
class QVFeedSyndicateCarouselCollectionViewInput;

// Turns a carousel's syndicates into cards and hands a tapped card's syndicate to the carousel.
class QVFeedSyndicateCarouselCollectionPresenter final
    : public QVFeedSyndicateCarouselCollectionModuleInput,
      public QVFeedSyndicateCarouselCollectionViewOutput,
      public QVFeedSyndicateCarouselCollectionInteractorOutput,
      public std::enable_shared_from_this<QVFeedSyndicateCarouselCollectionPresenter> {
public:
    // Strong references run from the presenter to its helpers; the view and the interactor refer
    // back weakly, so the group can be released together.
    std::shared_ptr<QVFeedSyndicateCarouselCollectionViewInput> view;
    std::shared_ptr<QVFeedSyndicateCarouselCollectionInteractorInput> interactor;
    std::shared_ptr<QVFeedSyndicateCarouselCollectionSectionItemsFactory> sectionItemsFactory;
    // Weak because the carousel is the listener and not a part of this module; it is locked at
    // each tap.
    std::weak_ptr<QVFeedSyndicateCarouselCollectionModuleOutput> moduleOutput;

    // Passes the call on to the view's initial setup, so the view must already be injected.
    void configureModule() override;
    std::shared_ptr<KVBCollectionViewSectionItem> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVFeedObject>>& objects) override;

    void viewDidSelectCellWithObject(const std::shared_ptr<QVFeedObject>& object) override;
};
