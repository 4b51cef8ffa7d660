/*
 * Wires the syndicate carousel module: view, interactor, presenter and the two factories that turn
 * card strips into a table section. Each accessor describes one object by name together with the
 * setters that fill its dependencies, and those setters call the other accessors. Asking for the
 * presenter therefore pulls in the whole graph, including the card collection's presenter from the
 * collaborating assembly. The view and the interactor point back at the presenter, so the graph
 * contains cycles.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Assembly/QVFeedSyndicateCarouselAssembly.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Assembly/QVFeedSyndicateCarouselBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Factories/QVFeedSyndicateCarouselCellItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Factories/QVFeedSyndicateCarouselSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Interactor/QVFeedSyndicateCarouselInteractor.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Presenter/QVFeedSyndicateCarouselPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Assembly/QVFeedSyndicateCarouselCollectionAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Presenter/QVFeedSyndicateCarouselCollectionPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/QVFeedSyndicateCarouselDataDisplayManager.h"

void QVFeedSyndicateCarouselAssembly::declare() {
    // The two collaborators are registered here, and nothing else in this class assigns these
    // members. The definitions below use them, so this must happen before a presenter or a cell
    // items factory is resolved.
    collaborator(collectionAssembly_);
    collaborator(cellItemAssembly_);
    // An accessor added to this class belongs in this list as well.
    accessors(&QVFeedSyndicateCarouselAssembly::viewFeedSyndicateCarouselModule,
              &QVFeedSyndicateCarouselAssembly::interactorFeedSyndicateCarouselModule,
              &QVFeedSyndicateCarouselAssembly::presenterFeedSyndicateCarouselModule,
              &QVFeedSyndicateCarouselAssembly::sectionItemsFactoryFeedSyndicateCarouselModule,
              &QVFeedSyndicateCarouselAssembly::cellItemsFactoryFeedSyndicateCarouselModule);
}

std::shared_ptr<QVFeedSyndicateCarouselDataDisplayManager>
QVFeedSyndicateCarouselAssembly::viewFeedSyndicateCarouselModule() {
    // The presenter asks for this view and this view asks for the presenter. The calls come to an
    // end only if define gives back the same presenter within one resolution; the name passed here
    // is the accessor's own.
    return define<QVFeedSyndicateCarouselDataDisplayManager>(
        "viewFeedSyndicateCarouselModule",
        {{"output", [this](auto& view) {
              // Converting to the output interface needs the presenter's full definition, which is
              // why its header is included above.
              view.output = std::shared_ptr<QVFeedSyndicateCarouselViewOutput>(
                  presenterFeedSyndicateCarouselModule());
          }}});
}

std::shared_ptr<QVFeedSyndicateCarouselInteractor>
QVFeedSyndicateCarouselAssembly::interactorFeedSyndicateCarouselModule() {
    return define<QVFeedSyndicateCarouselInteractor>(
        "interactorFeedSyndicateCarouselModule",
        {{"output", [this](auto& interactor) {
              // The interactor holds this link weakly, so the cycle with the presenter does not
              // keep both alive.
              interactor.output = std::shared_ptr<QVFeedSyndicateCarouselInteractorOutput>(
                  presenterFeedSyndicateCarouselModule());
          }}});
}

std::shared_ptr<QVFeedSyndicateCarouselPresenter>
QVFeedSyndicateCarouselAssembly::presenterFeedSyndicateCarouselModule() {
    return define<QVFeedSyndicateCarouselPresenter>(
        "presenterFeedSyndicateCarouselModule",
        {{"view", [this](auto& p) { p.view = viewFeedSyndicateCarouselModule(); }},
         {"interactor",
          [this](auto& p) { p.interactor = interactorFeedSyndicateCarouselModule(); }},
         {"sectionItemsFactory",
          [this](auto& p) {
              p.sectionItemsFactory = sectionItemsFactoryFeedSyndicateCarouselModule();
          }},
         {"submoduleInput", [this](auto& p) {
              // The nested card module is joined through its presenter, which the carousel
              // presenter later asks for the strip of cards.
              p.submoduleInput =
                  collectionAssembly_->presenterFeedSyndicateCarouselCollectionModule();
          }}});
}

std::shared_ptr<QVFeedSyndicateCarouselSectionItemsFactory>
QVFeedSyndicateCarouselAssembly::sectionItemsFactoryFeedSyndicateCarouselModule() {
    // The section factory and the cell factory form a straight chain with no link back to the
    // presenter.
    return define<QVFeedSyndicateCarouselSectionItemsFactory>(
        "sectionItemsFactoryFeedSyndicateCarouselModule",
        {{"cellItemsFactory", [this](auto& f) {
              f.cellItemsFactory = cellItemsFactoryFeedSyndicateCarouselModule();
          }}});
}

std::shared_ptr<QVFeedSyndicateCarouselCellItemsFactory>
QVFeedSyndicateCarouselAssembly::cellItemsFactoryFeedSyndicateCarouselModule() {
    return define<QVFeedSyndicateCarouselCellItemsFactory>(
        "cellItemsFactoryFeedSyndicateCarouselModule",
        {{"assemblyTableViewCellItemFeedSyndicateCarouselModule", [this](auto& f) {
              // The factory receives the assembly and not a finished row, because it needs a fresh
              // row for each strip it is given.
              f.assemblyTableViewCellItemFeedSyndicateCarouselModule = cellItemAssembly_;
          }}});
}
