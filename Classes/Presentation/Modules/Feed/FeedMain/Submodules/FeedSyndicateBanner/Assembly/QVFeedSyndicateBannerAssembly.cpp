/*
 * Builds the object graph of the syndicate banner submodule. The presenter receives the view, the
 * interactor and the section factory, and the section factory receives the cell factory. The view
 * and the interactor receive the presenter in return. Each link is set by a lambda handed to
 * define together with the name of the field it fills.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Assembly/QVFeedSyndicateBannerAssembly.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Factories/QVFeedSyndicateBannerCellItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Factories/QVFeedSyndicateBannerSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Interactor/QVFeedSyndicateBannerInteractor.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Presenter/QVFeedSyndicateBannerPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/QVFeedSyndicateBannerDataDisplayManager.h"

// The view and the presenter ask for each other, so this relies on define giving back the
// presenter already under construction; a fresh one each time would never come to an end. The
// conversion to the output interface is spelled out and needs the full presenter type, hence the
// include above.
std::shared_ptr<QVFeedSyndicateBannerDataDisplayManager>
QVFeedSyndicateBannerAssembly::viewFeedSyndicateBannerModule() {
    return define<QVFeedSyndicateBannerDataDisplayManager>(
        "viewFeedSyndicateBannerModule", {{"output", [this](auto& view) {
                                               view.output =
                                                   std::shared_ptr<QVFeedSyndicateBannerViewOutput>(
                                                       presenterFeedSyndicateBannerModule());
                                           }}});
}

// Needs the same presenter as the view, so that both report to one object.
std::shared_ptr<QVFeedSyndicateBannerInteractor>
QVFeedSyndicateBannerAssembly::interactorFeedSyndicateBannerModule() {
    return define<QVFeedSyndicateBannerInteractor>(
        "interactorFeedSyndicateBannerModule",
        {{"output", [this](auto& interactor) {
              interactor.output = std::shared_ptr<QVFeedSyndicateBannerInteractorOutput>(
                  presenterFeedSyndicateBannerModule());
          }}});
}

// The accessor to call for a complete submodule: its three injections reach all the other parts,
// the cell factory by way of the section factory.
std::shared_ptr<QVFeedSyndicateBannerPresenter>
QVFeedSyndicateBannerAssembly::presenterFeedSyndicateBannerModule() {
    return define<QVFeedSyndicateBannerPresenter>(
        "presenterFeedSyndicateBannerModule",
        {{"view", [this](auto& presenter) { presenter.view = viewFeedSyndicateBannerModule(); }},
         {"interactor",
          [this](auto& presenter) {
              presenter.interactor = interactorFeedSyndicateBannerModule();
          }},
         {"sectionItemsFactory", [this](auto& presenter) {
              presenter.sectionItemsFactory = sectionItemsFactoryFeedSyndicateBannerModule();
          }}});
}

// The cell factory is injected here and not into the presenter, which deals only with sections.
std::shared_ptr<QVFeedSyndicateBannerSectionItemsFactory>
QVFeedSyndicateBannerAssembly::sectionItemsFactoryFeedSyndicateBannerModule() {
    return define<QVFeedSyndicateBannerSectionItemsFactory>(
        "sectionItemsFactoryFeedSyndicateBannerModule",
        {{"cellItemsFactory", [this](auto& factory) {
              factory.cellItemsFactory = cellItemsFactoryFeedSyndicateBannerModule();
          }}});
}

// A leaf of the graph: nothing is injected, so it can be resolved without touching the other
// parts.
std::shared_ptr<QVFeedSyndicateBannerCellItemsFactory>
QVFeedSyndicateBannerAssembly::cellItemsFactoryFeedSyndicateBannerModule() {
    return define<QVFeedSyndicateBannerCellItemsFactory>(
        "cellItemsFactoryFeedSyndicateBannerModule");
}

// Lists the five accessors by member pointer. The list is kept by hand and has to follow any
// accessor that is added, renamed or removed.
void QVFeedSyndicateBannerAssembly::declare() {
    accessors(&QVFeedSyndicateBannerAssembly::viewFeedSyndicateBannerModule,
              &QVFeedSyndicateBannerAssembly::interactorFeedSyndicateBannerModule,
              &QVFeedSyndicateBannerAssembly::presenterFeedSyndicateBannerModule,
              &QVFeedSyndicateBannerAssembly::sectionItemsFactoryFeedSyndicateBannerModule,
              &QVFeedSyndicateBannerAssembly::cellItemsFactoryFeedSyndicateBannerModule);
}
