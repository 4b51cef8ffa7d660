/*
 * Wires the objects of the card module by named definitions: each method hands define a name and a
 * list of injections, and each injection is a closure that fetches its collaborator from a sibling
 * method. The presenter sits in the middle, as it owns the view, the interactor and the section
 * factory, and the first two point back to it. Outside the module it is tied only to the carousel
 * presenter, which it reaches through the parent assembly.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Assembly/QVFeedSyndicateCarouselCollectionAssembly.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Assembly/QVFeedSyndicateCarouselAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Presenter/QVFeedSyndicateCarouselPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Factories/QVFeedSyndicateCarouselCollectionCellItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Factories/QVFeedSyndicateCarouselCollectionSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Interactor/QVFeedSyndicateCarouselCollectionInteractor.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Presenter/QVFeedSyndicateCarouselCollectionPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/View/QVFeedSyndicateCarouselCollectionDataDisplayManager.h"

// Tells the base assembly what takes part in the wiring: the parent assembly as a collaborator and
// each of the five component methods as an accessor. A component method added to the class belongs
// in this list too.
void QVFeedSyndicateCarouselCollectionAssembly::declare() {
    collaborator(parentAssembly_);
    accessors(
        &QVFeedSyndicateCarouselCollectionAssembly::viewFeedSyndicateCarouselCollectionModule,
        &QVFeedSyndicateCarouselCollectionAssembly::interactorFeedSyndicateCarouselCollectionModule,
        &QVFeedSyndicateCarouselCollectionAssembly::presenterFeedSyndicateCarouselCollectionModule,
        &QVFeedSyndicateCarouselCollectionAssembly::
            sectionItemsFactoryFeedSyndicateCarouselCollectionModule,
        &QVFeedSyndicateCarouselCollectionAssembly::
            cellItemsFactoryFeedSyndicateCarouselCollectionModule);
}

std::shared_ptr<QVFeedSyndicateCarouselCollectionDataDisplayManager>
QVFeedSyndicateCarouselCollectionAssembly::viewFeedSyndicateCarouselCollectionModule() {
    // The view and presenter methods call each other through their injections, so the wiring
    // relies on define giving back the presenter already being built instead of starting another
    // one.
    return define<QVFeedSyndicateCarouselCollectionDataDisplayManager>(
        "viewFeedSyndicateCarouselCollectionModule",
        {{"output", [this](auto& view) {
              // The presenter is converted to the narrow output interface before it is stored. The
              // view keeps it in a weak pointer, which breaks the ownership cycle, since the
              // presenter owns the view.
              view.output = std::shared_ptr<QVFeedSyndicateCarouselCollectionViewOutput>(
                  presenterFeedSyndicateCarouselCollectionModule());
          }}});
}

std::shared_ptr<QVFeedSyndicateCarouselCollectionInteractor>
QVFeedSyndicateCarouselCollectionAssembly::interactorFeedSyndicateCarouselCollectionModule() {
    return define<QVFeedSyndicateCarouselCollectionInteractor>(
        "interactorFeedSyndicateCarouselCollectionModule",
        {{"output", [this](auto& interactor) {
              // As with the view, this is a weak back reference: the presenter owns the interactor
              // and not the other way round.
              interactor.output =
                  std::shared_ptr<QVFeedSyndicateCarouselCollectionInteractorOutput>(
                      presenterFeedSyndicateCarouselCollectionModule());
          }}});
}

std::shared_ptr<QVFeedSyndicateCarouselCollectionPresenter>
QVFeedSyndicateCarouselCollectionAssembly::presenterFeedSyndicateCarouselCollectionModule() {
    // The first three injections give the presenter strong references to what it uses, and the
    // last one gives it a weak reference to its listener.
    return define<QVFeedSyndicateCarouselCollectionPresenter>(
        "presenterFeedSyndicateCarouselCollectionModule",
        {{"view", [this](auto& p) { p.view = viewFeedSyndicateCarouselCollectionModule(); }},
         {"interactor",
          [this](auto& p) { p.interactor = interactorFeedSyndicateCarouselCollectionModule(); }},
         {"sectionItemsFactory",
          [this](auto& p) {
              p.sectionItemsFactory = sectionItemsFactoryFeedSyndicateCarouselCollectionModule();
          }},
         {"moduleOutput", [this](auto& p) {
              // The conversion to the output interface needs the full definition of the carousel
              // presenter, which is why its header is included here. As moduleOutput is weak, the
              // carousel presenter must be owned elsewhere, or the link is empty as soon as this
              // closure ends.
              p.moduleOutput = std::shared_ptr<QVFeedSyndicateCarouselCollectionModuleOutput>(
                  parentAssembly_->presenterFeedSyndicateCarouselModule());
          }}});
}

std::shared_ptr<QVFeedSyndicateCarouselCollectionSectionItemsFactory>
QVFeedSyndicateCarouselCollectionAssembly::
    sectionItemsFactoryFeedSyndicateCarouselCollectionModule() {
    // The section factory gets the cell factory as its one collaborator and leaves the making of
    // cards to it.
    return define<QVFeedSyndicateCarouselCollectionSectionItemsFactory>(
        "sectionItemsFactoryFeedSyndicateCarouselCollectionModule",
        {{"cellItemsFactory", [this](auto& f) {
              f.cellItemsFactory = cellItemsFactoryFeedSyndicateCarouselCollectionModule();
          }}});
}

std::shared_ptr<QVFeedSyndicateCarouselCollectionCellItemsFactory>
QVFeedSyndicateCarouselCollectionAssembly::cellItemsFactoryFeedSyndicateCarouselCollectionModule() {
    // No injections are listed because the cell factory has no fields to fill.
    return define<QVFeedSyndicateCarouselCollectionCellItemsFactory>(
        "cellItemsFactoryFeedSyndicateCarouselCollectionModule");
}
