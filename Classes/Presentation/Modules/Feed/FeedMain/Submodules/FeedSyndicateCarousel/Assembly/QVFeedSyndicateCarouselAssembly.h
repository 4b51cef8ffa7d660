/*
 * Declares the object graph of the syndicate carousel module, with the presenter as the entry
 * point that reaches the other parts. Types are only forward-declared here, so code that uses a
 * resolved object has to include that object's own header.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVFeedSyndicateCarouselBaseTableViewCellItemAssembly;
class QVFeedSyndicateCarouselCellItemsFactory;
class QVFeedSyndicateCarouselCollectionAssembly;
class QVFeedSyndicateCarouselDataDisplayManager;
class QVFeedSyndicateCarouselInteractor;
class QVFeedSyndicateCarouselPresenter;
class QVFeedSyndicateCarouselSectionItemsFactory;

// Every resolution of the presenter builds one new syndicate carousel submodule with its own card
// submodule, whose presenter reports to this one.
class QVFeedSyndicateCarouselAssembly final : public QVScreenAssembly {
public:
    // Exposes the nested assembly by reference to the stored pointer, without making a new one; it
    // is empty until the collaborator has been set.
    const std::shared_ptr<QVFeedSyndicateCarouselCollectionAssembly>&
    feedSyndicateCarouselCollectionAssembly() const {
        return collectionAssembly_;
    }
    // The same assembly is handed to the cell items factory, which makes its rows through it.
    const std::shared_ptr<QVFeedSyndicateCarouselBaseTableViewCellItemAssembly>&
    tableViewCellItemAssemblyFeedSyndicateCarouselModule() const {
        return cellItemAssembly_;
    }

    std::shared_ptr<QVFeedSyndicateCarouselDataDisplayManager> viewFeedSyndicateCarouselModule();
    std::shared_ptr<QVFeedSyndicateCarouselInteractor> interactorFeedSyndicateCarouselModule();
    std::shared_ptr<QVFeedSyndicateCarouselPresenter> presenterFeedSyndicateCarouselModule();
    std::shared_ptr<QVFeedSyndicateCarouselSectionItemsFactory>
    sectionItemsFactoryFeedSyndicateCarouselModule();
    std::shared_ptr<QVFeedSyndicateCarouselCellItemsFactory>
    cellItemsFactoryFeedSyndicateCarouselModule();

protected:
    // Names the collaborators and accessors; the definitions depend on the collaborators
    // registered here.
    void declare() override;

private:
    std::shared_ptr<QVFeedSyndicateCarouselCollectionAssembly> collectionAssembly_;
    std::shared_ptr<QVFeedSyndicateCarouselBaseTableViewCellItemAssembly> cellItemAssembly_;
};
