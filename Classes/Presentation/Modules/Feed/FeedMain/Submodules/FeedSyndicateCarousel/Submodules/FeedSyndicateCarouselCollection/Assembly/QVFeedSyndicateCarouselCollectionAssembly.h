/*
 * Declares one method for each object of the card module, all returning shared pointers to
 * concrete types so that the definitions can assign their fields. The card presenter is the entry
 * point: resolving it pulls in the others through its injections.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

// Forward declarations are enough here because the header only names these types inside shared
// pointers.
class QVFeedSyndicateCarouselAssembly;
class QVFeedSyndicateCarouselCollectionCellItemsFactory;
class QVFeedSyndicateCarouselCollectionDataDisplayManager;
class QVFeedSyndicateCarouselCollectionInteractor;
class QVFeedSyndicateCarouselCollectionPresenter;
class QVFeedSyndicateCarouselCollectionSectionItemsFactory;

// Builds the cards of a syndicate carousel; resolved with the carousel's presenter, the card
// presenter reports to that very carousel.
class QVFeedSyndicateCarouselCollectionAssembly final : public QVScreenAssembly {
public:
    // The carousel's assembly, set by the container.
    const std::shared_ptr<QVFeedSyndicateCarouselAssembly>& parentAssembly() const {
        return parentAssembly_;
    }

    std::shared_ptr<QVFeedSyndicateCarouselCollectionDataDisplayManager>
    viewFeedSyndicateCarouselCollectionModule();
    std::shared_ptr<QVFeedSyndicateCarouselCollectionInteractor>
    interactorFeedSyndicateCarouselCollectionModule();
    std::shared_ptr<QVFeedSyndicateCarouselCollectionPresenter>
    presenterFeedSyndicateCarouselCollectionModule();
    std::shared_ptr<QVFeedSyndicateCarouselCollectionSectionItemsFactory>
    sectionItemsFactoryFeedSyndicateCarouselCollectionModule();
    std::shared_ptr<QVFeedSyndicateCarouselCollectionCellItemsFactory>
    cellItemsFactoryFeedSyndicateCarouselCollectionModule();

protected:
    // Registers the parent assembly and the component methods with the base class.
    void declare() override;

private:
    // Must be set before the presenter's moduleOutput injection runs, since that closure calls
    // through it to find the carousel presenter.
    std::shared_ptr<QVFeedSyndicateCarouselAssembly> parentAssembly_;
};
